#include "gui/workspace/Info.h"

TFInfo* FInfo = nullptr;

TFInfo::TFInfo(QWidget* parent) : platform::Form(parent)
{
    layoutAufbauen();
}
