/*
 * Runs the Pagamento, DepositoPagamento, PagamentoFinanceiro and ContaDisponibilidade writers over
 * one small set of payments and accounts and compares the result with fixtures, schemas and staged
 * row counts. The constructor lays the rows down and fills ctx last; escreve() then passes that
 * shared context to the four writers in a fixed order. A test that wants another period or entity
 * type changes ctx and calls escreve() again on the same database.
 */
#include "SicapFixtureTest.h"

using namespace courts;

namespace {

// The second bimester of 2014. Commitment 1 (creditor kind 6) has two
// liquidations and is paid by cheque; commitment 2 has none. Appropriation 10
// has two fund sources, 1001 the first by its key.
class SicapPagamentosTeste : public SicapTeste {
protected:
    SicapPagamentosTeste()
    {
        sql("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (7, '01', '01')");
        // The higher key goes in first, so row order and key order disagree: a source picked by
        // insertion order would be 1002, not 1001.
        sql("INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE) VALUES (2, 10, '1002')");
        sql("INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE) VALUES (1, 10, '1001')");
        sql("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPDOTACAO, EMPTIPOPESSOA)"
            " VALUES (1, '0001', '01', '01', 10, '6')");
        sql("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPDOTACAO, EMPTIPOPESSOA)"
            " VALUES (2, '0002', '01', '01', 10, '1')");
        sql("INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO) VALUES (7, 1)");
        sql("INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO) VALUES (5, 1)");
        // The history has 312 characters, 12 of them before the run of x, and contains an
        // ampersand, which XML text must escape. Payments 101 and 102 stand on either side of the
        // period's end, 30 April and 1 May.
        pagamento(100, 1, "0100", QDate(2014, 3, 15), "250.5", QStringLiteral("Pagamento & ") + QString(300, u'x'));
        pagamento(101, 2, "0101", QDate(2014, 4, 30), "80", QString());
        pagamento(102, 1, "0102", QDate(2014, 5, 1), "1", QStringLiteral("Fora do período"));
        sql("INSERT INTO MOV_BANCO (MBACOD, MBAPAGAMENTO, MBATIPDOCUMENTO, MBANUMDOCUMENTO) VALUES (1, 100, '1', '000123')");
        sql("INSERT INTO MOV_BANCO (MBACOD, MBAPAGAMENTO, MBATIPDOCUMENTO, MBANUMDOCUMENTO) VALUES (2, 101, '2', '999')");

        sql("INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (1, 'Centro', 1234, '5', 1)");
        sql("INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (2, 'Norte', 987, '', 104)");
        sql("INSERT INTO CONTA (CONCOD, CONAGENCIA, CONORGAO, CONUNIDADEORCAMENTARIA, CONNUMERO, CONDV, CONCONTAPLANO)"
            " VALUES (10, 1, '01', '01', '5678', '9', '111110201')");
        sql("INSERT INTO CONTA (CONCOD, CONAGENCIA, CONORGAO, CONUNIDADEORCAMENTARIA, CONNUMERO, CONDV, CONCONTAPLANO)"
            " VALUES (11, 2, '05', '01', '4321', '', '111110202')");   // a unit of no managing unit
        sql("INSERT INTO CONTA (CONCOD, CONAGENCIA, CONORGAO, CONUNIDADEORCAMENTARIA, CONNUMERO, CONDV, CONCONTAPLANO)"
            " VALUES (12, 99, '01', '01', '1', '1', '111')");           // no agency row: left out

        DefinePeriodoSicap(ctx, 2, ctx.Exercicio);
        ctx.CodigoUnidadeGestora = 7;
        ctx.TipoEntidade = 1;
    }
    // Amounts pass as text into Currency, so 250.5 involves no double here; a null history is
    // bound as SQL NULL.
    void pagamento(int cod, int empenho, const char *doc, QDate data, const char *valor, const QString &historico)
    {
        sql("INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGDOC, PAGDATA, PAGVALOR, PAGHISTORICO)"
            " VALUES (:C, :E, :D, :DT, :V, :H)",
            {{"C", cod}, {"E", empenho}, {"D", QString::fromLatin1(doc)}, {"DT", data},
             {"V", QVariant::fromValue(Currency::fromString(QString::fromLatin1(valor)))},
             {"H", historico.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(historico)}});
    }
    void escreve()
    {
        for (const TipoSicap *t : {&TipoPagamentoSicap(), &TipoDepositoPagamentoSicap(), &TipoPagamentoFinanceiroSicap(),
                                   &TipoContaDisponibilidadeSicap()})
            EscritoresDoSicap().at(t->botao)(banco.db(), ctx);
    }
};

TEST_F(SicapPagamentosTeste, OsQuatroArquivosDoBimestre)
{
    escreve();
    for (const char *raiz : {"Pagamento", "DepositoPagamento", "PagamentoFinanceiro", "ContaDisponibilidade"}) {
        const QString nome = QString::fromLatin1(raiz);
        EXPECT_EQ(arquivo(nome + ".xml"), esperado(nome + ".xml")) << raiz;
        EXPECT_EQ(validaXsd(nome + ".xml", nome + ".xsd"), QString()) << raiz;
    }
}

TEST_F(SicapPagamentosTeste, ContasACadaBimestreEClassificacaoDaCamara)
{
    escreve();
    DefinePeriodoSicap(ctx, 3, ctx.Exercicio);
    ctx.TipoEntidade = 2;
    escreve();
    // Accounts 10 and 11 make the two rows; 12 has no agency. Account 11 counts although its unit
    // 05/01 is linked to no managing unit. CLASSIFICACAO follows ctx.TipoEntidade at the time of
    // the run, so the rows staged earlier for bimester 2 keep '1' after the change to 2.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SCP_CONTADISPONIBILIDADE WHERE BIMESTRE = '3' AND CLASSIFICACAO = '2'"), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SCP_CONTADISPONIBILIDADE WHERE BIMESTRE = '2' AND CLASSIFICACAO = '1'"), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SCP_PAGAMENTO WHERE BIMESTRE = '3'"), 1);   // 102, of 1 May
}

}
