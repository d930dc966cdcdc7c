#pragma once
// Fixture of the tests of the document checks (revenue, commitments,
// liquidations, payments, reversals, transfers and per diems): the sections'
// fixture with the payment columns the test databases lack and without the
// staging keys, so that each case stages the rows it needs.
#include "SecoesVerificacaoSimFixtureTest.h"

namespace testing_support {

// Column names and types, as CompletaColunasSim takes them.
inline std::vector<std::pair<QString, QString>> colunas(std::initializer_list<std::pair<const char *, const char *>> l)
{
    std::vector<std::pair<QString, QString>> r;
    for (const auto &[c, t] : l)
        r.emplace_back(QString::fromLatin1(c), QString::fromLatin1(t));
    return r;
}

// The payment columns the checks read that the payment kinds' own scripts do
// not define yet (only those missing are added).
inline void CompletaColunasPagamentosSim(platform::Database &db)
{
    CompletaColunasSim(db, QStringLiteral("SIM_NP604"),
                       colunas({{"NP_NOTA", "VARCHAR(10)"}, {"NP_NUM_DOC_CAIXA", "VARCHAR(20)"},
                                {"NP_CPF_RESPON_PAGAMENTO", "VARCHAR(11)"}, {"NP_DATA_NOTA", "INTEGER"}}));
    CompletaColunasSim(db, QStringLiteral("SIM_CP605"),
                       colunas({{"CP_CODIGO_ORGAO", "VARCHAR(2)"}, {"CP_CODIGO_UNIDADE", "VARCHAR(2)"},
                                {"CP_BANCO", "VARCHAR(5)"}, {"CP_AGENCIA", "VARCHAR(8)"}, {"CP_CONTA", "VARCHAR(12)"},
                                {"CP_EMPENHO", "VARCHAR(10)"}, {"CP_SUBEMPENHO", "VARCHAR(10)"},
                                {"CP_NOTA", "VARCHAR(10)"}, {"CP_TIPO", "VARCHAR(1)"},
                                {"CP_VALOR_NOTA", "NUMERIC(15,2)"}, {"CP_DATA_CHEQUE", "INTEGER"},
                                {"CP_DATA_REFERENCIA", "VARCHAR(6)"}, {"CP_CHEQUE", "VARCHAR(20)"}}));
    CompletaColunasSim(db, QStringLiteral("SIM_DP609"),
                       colunas({{"DP_CODIGO_ORGAO", "VARCHAR(2)"}, {"DP_CODIGO_UNIDADE", "VARCHAR(2)"},
                                {"DP_DATA_EMPENHO", "INTEGER"}, {"DP_EMPENHO", "VARCHAR(10)"},
                                {"DP_SUBEMPENHO", "VARCHAR(10)"}, {"DP_NOTA_PAGAMENTO", "VARCHAR(10)"},
                                {"DP_CONTAEXTRA", "INTEGER"}, {"DP_DATA_REFERENCIA", "VARCHAR(6)"},
                                {"DP_VALOR", "NUMERIC(15,2)"}, {"DP_CLASSIFICACAO", "VARCHAR(1)"}}));
}

inline void CompletaTabelasDocumentosSim(platform::Database &db)
{
    CompletaColunasPagamentosSim(db);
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
                      QStringLiteral("SIM_OS901"), QStringLiteral("SIM_FP958")},
                     true);
    // Room for the documents written with blanks or separators and for a
    // sequence too long.
    CompletaColunasSim(db, QStringLiteral("SIM_TR401"), colunas({{"TR_DOC_CREDOR", "VARCHAR(20)"}}));
    CompletaColunasSim(db, QStringLiteral("SIM_IF603"), colunas({{"IF_SEQ_ITEM", "VARCHAR(5)"}}));
}

}

class DocumentosTeste : public SecoesTeste {
protected:
    DocumentosTeste() { testing_support::CompletaTabelasDocumentosSim(db()); }

    // The section's findings after its rows were replaced by these.
    QStringList verificaLinhas(const SecaoVerificacaoSim &s, const QString &tabela,
                               const std::vector<platform::Params> &linhas)
    {
        sql("DELETE FROM " + tabela);
        esvaziaAchados();
        for (const platform::Params &l : linhas)
            insere(tabela, l);
        verifica(s);
        return achados();
    }
};
