#pragma once

#include <QImage>
#include <QStringList>

// A clean picture of the lines in WenQuanYi Micro Hei, dark on white and large, as a camera held square over
// a printed page sees it. Null when the font's file is not installed (Qt would otherwise substitute another
// font without a word).
QImage ksTextPicture(const QStringList &lines);
