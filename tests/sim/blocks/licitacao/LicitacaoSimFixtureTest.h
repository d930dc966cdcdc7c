#pragma once
// The procurement writers' tests: the shared fixture and the reads of its
// history rows and files.
#include "../EscritorSimFixtureTest.h"
#include "TestSupport.h"

class LicitacaoTeste : public EscritorSimTeste {
protected:
    // The first column of a statement's rows, as text.
    QStringList coluna(const char *sql) { return valoresSql(sql); }
};
