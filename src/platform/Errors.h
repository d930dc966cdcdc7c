#pragma once
// Error types shared by every layer. Event handlers end at the handler wrapper
// (Handler.h), which decides how each kind is shown.
#include <QString>
#include <stdexcept>

class VarneoError : public std::runtime_error {
public:
    explicit VarneoError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// A text that should hold digits (or a date) does not: the standard conversion error.
class ConversionError : public VarneoError {
public:
    using VarneoError::VarneoError;
};

// A statement failed; message() carries the database's own text.
class DatabaseError : public VarneoError {
public:
    using VarneoError::VarneoError;
};

// A file could not be created, read or written.
class FileError : public VarneoError {
public:
    using VarneoError::VarneoError;
};

// Ends the running event handler quietly (after its message was shown).
class SilentAbort : public std::exception {
public:
    const char *what() const noexcept override { return "silent abort"; }
};
