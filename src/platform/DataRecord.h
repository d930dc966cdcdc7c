#pragma once
// The current record of an editable data set, as the field checks see it.
#include <QString>
#include <QVariant>

namespace platform {

class DataRecord {
public:
    virtual ~DataRecord() = default;
    virtual bool hasField(const QString &field) const = 0;
    virtual QVariant fieldValue(const QString &field) const = 0;
};

}
