#pragma once
// Notices recorded as the program's message layer would show them: what the layers below
// the windows tell, read back by a test.

#include "app/Messages.h"

struct RecordedNotices {
    RecordedNotices() { messages.listenTo(notices); }
    RecordedNotices(const RecordedNotices&) = delete;
    RecordedNotices& operator=(const RecordedNotices&) = delete;
    QStringList texts() const { return recorder.texts(); }

    RecordingMessageSink recorder;
    Messages messages{&recorder};
    Notices notices;
};
