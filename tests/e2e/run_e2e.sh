#!/usr/bin/env bash
echo "no end-to-end checks yet"
