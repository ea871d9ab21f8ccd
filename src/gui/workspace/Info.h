#pragma once

#include "platform/Form.h"

class QLabel;

namespace platform {
class Panel;
}

// The about box: the product's name and the installed version. Its version label is the one
// place that holds the installed version; the update window reads it from there.
class TFInfo : public platform::Form
{
    Q_OBJECT

public:
    explicit TFInfo(QWidget* parent = nullptr);

    platform::Panel* Panel1 = nullptr;
    QLabel* Produktname = nullptr;
    QLabel* Versionstitel = nullptr;
    QLabel* LabelVersion = nullptr;

private:
    void layoutAufbauen();
};
