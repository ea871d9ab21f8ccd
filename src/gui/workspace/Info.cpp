/*
 * Constructs the about box, and layoutAufbauen creates its controls.
 */
#include "gui/workspace/Info.h"

TFInfo::TFInfo(QWidget* parent) : platform::Form(parent)
{
    layoutAufbauen();
}
