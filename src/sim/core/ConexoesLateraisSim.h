#pragma once
// What a writer may read on the run's side connections, which see only what
// is committed: the tables its own transaction has written.
#include <QString>
#include <QStringList>

// The tables a connection's statements have written since a moment, told
// each statement before it runs ("*": it may have written any table).
class TabelasEscritasSim {
public:
    // Written before the moment began: any table may have been.
    static TabelasEscritasSim quaisquer();
    // The next statement writes tabela (empty: none, "*": any).
    void escreve(const QString &tabela);
    // The statement just told, of tabela, changed no row (no row, no
    // trigger): unless it may have written any table, it wrote nothing, and
    // a table it did not mark first stays written.
    void semLinhas(const QString &tabela);
    bool vazia() const { return m_tabelas.isEmpty(); }
    // True where sql names a table written, or any may have been.
    bool nomeadaPor(const QString &sql) const;

private:
    QStringList m_tabelas;
    bool m_ultimaMarcou = false;   // the last statement told marked its table first
};
