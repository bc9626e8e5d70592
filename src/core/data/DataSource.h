#pragma once
// What the working data came from: the comment and radio information of the calibration
// file, the status line shown to the user, and whether it was an old binary image.

#include <QString>

struct DataSource {
    QString fileComment;   // FileComment
    QString fileRadioInfo; // FileRadioInfo
    QString currentStatus; // CurrentStatus
    QString currentFile;   // full path of the file opened or saved last
    bool isOldFormatFile = false;
    bool paBiasCalibrated = false;
};
