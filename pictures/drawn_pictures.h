#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace pictures {

// Every picture the program stores, drawn anew, under the name it is stored by.
struct DrawnPicture {
    QString name;
    QImage image;
};

std::vector<DrawnPicture> drawAllPictures();

} // namespace pictures
