/*
 * Keeps the one skin name, handed out by reference so that readers and writers share it.
 */
#include "controls/skin/currentskin.h"

QString& CurrentSkinName() {
    static QString name;
    return name;
}
