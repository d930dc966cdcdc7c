#pragma once
// The rows of a registry's data set as a read-only grid model: one column per
// grid column of its description, each value shown by its column's display.
#include "CadastroBase.h"

#include <QAbstractTableModel>

namespace registries {

class ModeloGrade : public QAbstractTableModel {
public:
    ModeloGrade(platform::RowSet &dados, const std::vector<ColunaGrade> &colunas, QObject *parent)
        : QAbstractTableModel(parent), m_dados(dados), m_colunas(colunas) {}
    int rowCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : m_dados.recordCount(); }
    int columnCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : int(m_colunas.size()); }
    QVariant data(const QModelIndex &i, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::TextAlignmentRole)
            return {};
        const ColunaGrade &c = m_colunas[size_t(i.column())];
        const QVariant v = m_dados.valueAt(i.row(), c.coluna);
        if (role == Qt::TextAlignmentRole)   // numbers and amounts on the right, as they are read
            return m_dados.isNumeric(c.coluna) || v.typeId() == qMetaTypeId<Currency>()
                       ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                       : QVariant();
        return c.exibe ? c.exibe(v) : v.toString();
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && role == Qt::DisplayRole && s < int(m_colunas.size()))
            return m_colunas[size_t(s)].titulo;
        return QAbstractTableModel::headerData(s, o, role);
    }
    void recarrega()
    {
        beginResetModel();
        endResetModel();
    }

private:
    platform::RowSet &m_dados;
    const std::vector<ColunaGrade> &m_colunas;
};

}
