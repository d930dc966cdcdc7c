#pragma once
// Precompiled by every target of the project.
#include <QtCore>
#include <QtGui>
#include <QtSql>
#include <QtWidgets>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>
