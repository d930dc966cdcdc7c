#pragma once
// Fixture of the tests of the document checks (revenue, commitments,
// liquidations, payments, reversals, transfers, per diems and works): the sections'
// fixture with the payment columns the test databases lack and without the
// staging keys, so that each case stages the rows it needs.
#include "SecoesVerificacaoSimFixtureTest.h"

namespace testing_support {

inline void CompletaTabelasDocumentosSim(platform::Database &db)
{
    CompletaColunasDocumentosSim(db);
    SemRestricoesSim(db,
                     {QStringLiteral("SIM_TR401"), QStringLiteral("SIM_AT402"), QStringLiteral("SIM_TX403"),
                      QStringLiteral("SIM_AX404"), QStringLiteral("SIM_CB106"), QStringLiteral("SIM_RE201"),
                      QStringLiteral("SIM_NE601"), QStringLiteral("SIM_AE606"), QStringLiteral("SIM_OR608"),
                      QStringLiteral("SIM_NP604"), QStringLiteral("SIM_LQ612"), QStringLiteral("SIM_NF602"),
                      QStringLiteral("SIM_IF603"), QStringLiteral("SIM_CP605"), QStringLiteral("SIM_EF607"),
                      QStringLiteral("SIM_DP609"), QStringLiteral("SIM_EG611"), QStringLiteral("SIM_EL610"),
                      QStringLiteral("SIM_XD614"), QStringLiteral("SIM_TF807"), QStringLiteral("SIM_DA805"),
                      QStringLiteral("SIM_CX107"), QStringLiteral("SIM_UO104"), QStringLiteral("SIM_AP951"),
                      QStringLiteral("SIM_EP2004"), QStringLiteral("SIM_LI501"), QStringLiteral("SIM_CO511"),
                      QStringLiteral("SIM_OS901"), QStringLiteral("SIM_FP958"), QStringLiteral("SIM_MO902"),
                      QStringLiteral("SIM_SO903"), QStringLiteral("SIM_CT513")},
                     true);
    // Room for the documents written with blanks or separators and for a
    // sequence too long.
    CompletaColunasSim(db, QStringLiteral("SIM_TR401"), colunas({{"TR_DOC_CREDOR", "VARCHAR(20)"}}));
    CompletaColunasSim(db, QStringLiteral("SIM_IF603"), colunas({{"IF_SEQ_ITEM", "VARCHAR(5)"}}));
    CompletaColunasSim(db, QStringLiteral("SIM_OS901"), colunas({{"OS_CLAS_BEM", "VARCHAR(9)"}}));
    CompletaColunasSim(db, QStringLiteral("SIM_CO511"), colunas({{"CO_CPF_GESTOR", "VARCHAR(14)"}}));
}

}

class DocumentosTeste : public SecoesTeste {
protected:
    DocumentosTeste() { testing_support::CompletaTabelasDocumentosSim(db()); }

    // The section's findings after its rows were replaced by these. Rows
    // inserted after a delete may come back in any order from the database, so
    // a section that reads them in database order reads them here in the order
    // given (a column of the test's own).
    QStringList verificaLinhas(const SecaoVerificacaoSim &s, const QString &tabela,
                               const std::vector<platform::Params> &linhas)
    {
        sql("DELETE FROM " + tabela);
        esvaziaAchados();
        SecaoVerificacaoSim secao = s;
        if (secao.ordenacao.isEmpty()) {
            testing_support::CompletaColunasSim(db(), tabela, testing_support::colunas({{"ORDEM_TESTE", "INTEGER"}}));
            secao.ordenacao = QStringLiteral("ORDEM_TESTE");
        }
        int ordem = 0;
        for (platform::Params l : linhas) {
            if (secao.ordenacao == QStringLiteral("ORDEM_TESTE"))
                l.emplace_back(QStringLiteral("ORDEM_TESTE"), ++ordem);
            insere(tabela, l);
        }
        verifica(secao);
        return achados();
    }
};
