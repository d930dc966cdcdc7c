#pragma once
// The procurement writers' tests: the shared fixture and the reads of its
// history rows and files.
#include "../EscritorSimFixtureTest.h"
#include "TestSupport.h"

class LicitacaoTeste : public EscritorSimTeste {
protected:
    // The first column of a statement's rows, as text.
    QStringList coluna(const char *sql)
    {
        QStringList r;
        auto q = t.db().query(QString::fromUtf8(sql));
        q.exec();
        while (q.next())
            r << q.value(0).toString();
        return r;
    }
    QByteArray arquivo(const char *nome) { return testing_support::readAll(saida(QString::fromLatin1(nome))); }
};
