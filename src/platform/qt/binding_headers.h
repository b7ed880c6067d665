// The headers the Qt binding reads precompiled: the standard ones of the other libraries and the
// Qt headers most of its sources include.
#pragma once

#include "pch/source_headers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QString>
#include <QTimer>
#include <QWidget>
