#pragma once
// Shared fixture of the expense-document writers' tests: the window and
// competence of a test, the register rows and the findings as values.
#include "platform/Database.h"
#include "../EscritorSimFixtureTest.h"

#include <ostream>
#include <vector>

class DocumentoDespesaTeste : public EscritorSimTeste {
protected:
    void janela(bool porGoverno, const char *competencia)
    {
        ctx.PorGoverno = porGoverno;
        ctx.Competencia = QString::fromLatin1(competencia);
        ctx.Exercicio = ctx.anoCompetencia().toInt();
    }

    // A SIM_ERROS row; a null OCORRENCIA3 (a row written directly) reads "<null>".
    struct Achado {
        QString ocorrencia3, tabela, relacao, campo, erro, ocorrencia1, ocorrencia2;
        int linha;
        bool operator==(const Achado &) const = default;
        friend void PrintTo(const Achado &a, std::ostream *os)
        {
            *os << QStringList{a.ocorrencia3, a.tabela, a.relacao, a.campo, a.erro, a.ocorrencia1, a.ocorrencia2,
                               QString::number(a.linha)}
                       .join(u'|')
                       .toStdString();
        }
    };
    // By LINHA, then in the order logged.
    std::vector<Achado> achados()
    {
        std::vector<Achado> r;
        auto q = t.db().query(QStringLiteral("SELECT * FROM SIM_ERROS ORDER BY LINHA, RDB$DB_KEY"));
        q.exec();
        while (q.next())
            r.push_back({q.isNull("OCORRENCIA3") ? QStringLiteral("<null>") : q.text("OCORRENCIA3"), q.text("TABELA"),
                         q.text("RELACAO"), q.text("CAMPO"), q.text("ERRO"), q.text("OCORRENCIA1"),
                         q.text("OCORRENCIA2"), int(q.integer("LINHA"))});
        return r;
    }

    struct Registro {
        QString codarq, arquivo, nome, bloco, ordem, linhas, somatorio, somaVarneo, totSim, totVarneo, governo;
        bool operator==(const Registro &) const = default;
    };
    std::vector<Registro> registros()
    {
        std::vector<Registro> r;
        auto q = t.db().query(QStringLiteral("SELECT * FROM SIM_ARQUIVOS"));
        q.exec();
        while (q.next())
            r.push_back({q.text("CODARQ"), q.text("ARQUIVO"), q.text("NOME"), q.text("BLOCO"), q.text("ORDEM"),
                         q.text("LINHAS"), q.text("SOMATORIO"), q.text("SOMAVARNEO"), q.text("TOTSIM"),
                         q.text("TOTVARNEO"), q.text("GOVERNO")});
        return r;
    }

    // The file of the kind's letters for the context's competence.
    QByteArray arquivoDcd(const char *letras)
    {
        return testing_support::readAll(saida(
            QStringLiteral("%1%2%3.DCD").arg(QLatin1String(letras), ctx.anoCompetencia(), ctx.mesCompetencia())));
    }
};
