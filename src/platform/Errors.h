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

// A statement failed; message() carries the database's own text and
// refusal() what the engine's error codes say the refusal was.
class DatabaseError : public VarneoError {
public:
    enum class Refusal { Other, ForeignKey, UniqueKey, Check, LockConflict, UpdateConflict, Deadlock, OutOfRange };

    using VarneoError::VarneoError;
    DatabaseError(const QString &message, Refusal refusal) : VarneoError(message), m_refusal(refusal) {}
    Refusal refusal() const { return m_refusal; }

private:
    Refusal m_refusal = Refusal::Other;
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
