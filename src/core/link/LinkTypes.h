#pragma once
// Plain values the serial link shares with its callers: the timings of its waits, the
// process-wide link flags and the chosen port.

#include <QString>
#include <chrono>

// The product's timings; tests shorten them.
struct LinkTimings {
    std::chrono::milliseconds commError{4000};      // watchdog of every wait (timCommError)
    std::chrono::milliseconds inTestMode{1000};     // lone-CR probe (timInTestMode)
    std::chrono::milliseconds setupPause{500};      // after "32" in the setup sequence
    std::chrono::milliseconds errorReplyPause{500}; // before reading an error code
    std::chrono::milliseconds progModeSettle{1000}; // after entering programming mode
    std::chrono::milliseconds endOfRunPause{500};   // before leaving programming mode
    std::chrono::milliseconds muteStatusPause{200}; // between "25" and reading its reply
    std::chrono::milliseconds squelchSettle{100};   // after a squelch threshold in a search
    std::chrono::milliseconds consoleSettle{1000};  // diagnostics console, before test mode
};

// Process-wide link state; one owner (the application context), shared by reference.
struct LinkState {
    bool commFailure = false;       // set by the watchdog or a failed prompt wait
    bool promptTimeout = false;     // set by the lone-CR probe timer
    bool cancel = false;            // a read or program run ended abnormally
    QString lastErrorReply;         // "{C05}" and its siblings
    bool calChecksumFailed = false; // the last read's calibration item failed its 16-bit sum
    int errorReplies = 0; // error replies (or corrupt records) met since the count was cleared
};

// Why the link's last exchange failed, as a value: kind for the caller to act on, text
// for the window or the command line to say (it has been told to the link's notices too).
struct LinkError {
    enum class Kind {
        None,
        PortUnavailable, // the port could not be opened
        NoAnswer,        // the radio did not answer within the watchdog period
        PortLost,        // the port went away (lead pulled, adapter unplugged)
        ErrorReply,      // the radio answered with an error reply ("{X37}")
    };
    Kind kind = Kind::None;
    QString line;  // the command line it met, when there was one
    QString reply; // the radio's error reply, for ErrorReply
    QString text;  // what the technician is told
    explicit operator bool() const { return kind != Kind::None; }
};

// The serial port to use: a device path and the name the messages show for it
// (the port number for a numbered port, the path otherwise).
struct PortChoice {
    QString device;
    QString displayName;
    static PortChoice fromNumber(int number);
    static PortChoice fromDevice(const QString& device);
    // A device path when one is given, else the numbered port.
    static PortChoice from(int number, const QString& device);
};
