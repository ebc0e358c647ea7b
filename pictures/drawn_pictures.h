#pragma once

#include "picture_list.h"

#include <QImage>
#include <vector>

namespace pictures {

// Every picture the program stores, drawn anew, with the entry of the
// picture list it is stored by.
struct DrawnPicture {
    StoredPicture listed;
    QImage image;
};

std::vector<DrawnPicture> drawAllPictures();

} // namespace pictures
