#pragma once
// Shows the program's messages and questions as message boxes.

#include "app/MessageSink.h"

class QWidget;

class GuiMessageSink : public MessageSink {
public:
    int show(const ShownMessage& message) override;
    void setParent(QWidget* parent) { m_parent = parent; }

private:
    QWidget* m_parent = nullptr;
};
