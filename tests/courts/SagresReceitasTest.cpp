#include "SagresFixtureTest.h"

#include <gtest/gtest.h>

using namespace courts;
using namespace Qt::StringLiterals;
using sagres_teste::Ambiente;
using sagres_teste::esperado;

namespace {

QByteArray esperadoReceitas(const QString &nome)
{
    return esperado(u"receitas/"_s + nome);
}

// Two natures; the unit 0201 has the court code 123456789, 0301 none. The
// forecast by source: 1 (first nature, source 101, unit 0201), 2 (first
// nature, 0102, 0301), 3 (second nature, 101, 0201), 4 of a nature that does
// not exist, 5 the same as 1. Entries of March: 1 of 100 with source rows 101
// and 0102, 2 of 50.25 with a row 101, 4 of the second nature with none; 3
// is of February. Annulments of March: 10 of entry 1 (own source 101), 4 of
// entry 2 (0102), 5 of entry 4 (101); one of April. The first nature's
// budget revenue has a deduction account; entry 1 has "X" movements of 20
// and 2 and another of 50, entry 2 one "X" of 5.
void receitasDoFixture(Ambiente &a)
{
    a.executa({
                   "INSERT INTO NATUREZARECEITA (NATCOD, NATNOME) VALUES ('111250010000', 'IPTU')",
                   "INSERT INTO NATUREZARECEITA (NATCOD, NATNOME) VALUES ('172101020000', 'FPM')",
                   "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDCODORGAOTCMPA) "
                   "VALUES ('02', '01', '0201', '123456789')",
                   "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDCODORGAOTCMPA) "
                   "VALUES ('03', '01', '0301', NULL)",
                   "INSERT INTO PREVISAOFONTERECEITA (PRECOD, PRENATUREZARECEITA, PREFONTERECURSO, PREORGAUNIDADE) "
                   "VALUES (1, '111250010000', '101', '0201')",
                   "INSERT INTO PREVISAOFONTERECEITA (PRECOD, PRENATUREZARECEITA, PREFONTERECURSO, PREORGAUNIDADE) "
                   "VALUES (2, '111250010000', '0102', '0301')",
                   "INSERT INTO PREVISAOFONTERECEITA (PRECOD, PRENATUREZARECEITA, PREFONTERECURSO, PREORGAUNIDADE) "
                   "VALUES (3, '172101020000', '101', '0201')",
                   "INSERT INTO PREVISAOFONTERECEITA (PRECOD, PRENATUREZARECEITA, PREFONTERECURSO, PREORGAUNIDADE) "
                   "VALUES (4, '999999999999', '101', '0201')",
                   "INSERT INTO PREVISAOFONTERECEITA (PRECOD, PRENATUREZARECEITA, PREFONTERECURSO, PREORGAUNIDADE) "
                   "VALUES (5, '111250010000', '101', '0201')",
                   "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REODATARECEITA, REOFONTERECURSO) "
                   "VALUES (1, '111250010000', 100, '2017-03-05', '101')",
                   "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REODATARECEITA, REOFONTERECURSO) "
                   "VALUES (2, '111250010000', 50.25, '2017-03-10', '0102')",
                   "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REODATARECEITA, REOFONTERECURSO) "
                   "VALUES (3, '111250010000', 999, '2017-02-10', '101')",
                   "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REODATARECEITA, REOFONTERECURSO) "
                   "VALUES (4, '172101020000', 30, '2017-03-12', '101')",
                   "INSERT INTO RECEITA_ORC_FONTE (ROFCOD, ROFRECEITA, ROFFONTE) VALUES (1, 1, '101')",
                   "INSERT INTO RECEITA_ORC_FONTE (ROFCOD, ROFRECEITA, ROFFONTE) VALUES (2, 1, '0102')",
                   "INSERT INTO RECEITA_ORC_FONTE (ROFCOD, ROFRECEITA, ROFFONTE) VALUES (3, 2, '101')",
                   "INSERT INTO RECEITA_ORC_FONTE (ROFCOD, ROFRECEITA, ROFFONTE) VALUES (4, 3, '101')",
                   "INSERT INTO RECEITA_ORC_ANULACAO (ROACOD, ROARECEITAORC, ROAVALOR, ROADATA) "
                   "VALUES (1, 1, 10, '2017-03-20')",
                   "INSERT INTO RECEITA_ORC_ANULACAO (ROACOD, ROARECEITAORC, ROAVALOR, ROADATA) "
                   "VALUES (2, 2, 4, '2017-03-21')",
                   "INSERT INTO RECEITA_ORC_ANULACAO (ROACOD, ROARECEITAORC, ROAVALOR, ROADATA) "
                   "VALUES (3, 4, 5, '2017-03-25')",
                   "INSERT INTO RECEITA_ORC_ANULACAO (ROACOD, ROARECEITAORC, ROAVALOR, ROADATA) "
                   "VALUES (4, 1, 7, '2017-04-01')",
                   "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA) VALUES (1, '111250010000')",
                   "INSERT INTO ORCAMENTORECEITACONTA (ORCORCAMENTORECEITA, ORCCONTA, ORCTIPOCONTA, ORCCLASSIFICACAO) "
                   "VALUES (1, 1, 3, '911125001000')",
                   "INSERT INTO ORCAMENTORECEITACONTA (ORCORCAMENTORECEITA, ORCCONTA, ORCTIPOCONTA, ORCCLASSIFICACAO) "
                   "VALUES (1, 2, 1, NULL)",
                   "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBASUBTIPOLANC, MBACODRECEITAORC) "
                   "VALUES (1, 20, '2017-03-05', 'X', 1)",
                   "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBASUBTIPOLANC, MBACODRECEITAORC) "
                   "VALUES (2, 2, '2017-03-05', 'X', 1)",
                   "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBASUBTIPOLANC, MBACODRECEITAORC) "
                   "VALUES (3, 50, '2017-03-05', NULL, 1)",
                   "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBASUBTIPOLANC, MBACODRECEITAORC) "
                   "VALUES (4, 5, '2017-03-10', 'X', 2)",
               });
}

// Units 0101 (court code 111111) and 0201 (222222). Extra-budget accounts 1
// and 2 share their PCASP account (court code 2188101010) and court account
// 11234567; account 3's PCASP account has no row. Revenue movements of March:
// 100 of account 1 and 50 of account 2 in 0101, 30 of account 3 in 0201;
// one of April. In 0201 a movement of account 1 with neither receipt book
// nor expense process, and one of 25 with an expense process alone.
// Annulments of March: 10 of the first movement, 5 of the second, 3 of the
// expense movement.
void extraDoFixture(Ambiente &a)
{
    a.executa({
                   "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDCODORGAOTCMPA) "
                   "VALUES ('01', '01', '0101', '111111')",
                   "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDCODORGAOTCMPA) "
                   "VALUES ('02', '01', '0201', '222222')",
                   "INSERT INTO NBCASP_PCASP (CODIGO, CODIGOTCEPE) VALUES ('218810101', '2188101010')",
                   "INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEOPCASP, CEOCODTCEPE) "
                   "VALUES (1, 100, '218810101', '11234567')",
                   "INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEOPCASP, CEOCODTCEPE) "
                   "VALUES (2, 200, '218810101', '11234567')",
                   "INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEOPCASP, CEOCODTCEPE) "
                   "VALUES (3, 300, '999999999', '21000001')",
                   "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEDATA, MOEVALOR, MOETALAORECEITA, MOEORGAO, MOEUNIDADE, "
                   "MOECONTAEXTRA) VALUES (1, '2017-03-02', 100, 'T1', '01', '01', 1)",
                   "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEDATA, MOEVALOR, MOETALAORECEITA, MOEORGAO, MOEUNIDADE, "
                   "MOECONTAEXTRA) VALUES (2, '2017-03-03', 50, 'T2', '01', '01', 2)",
                   "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEDATA, MOEVALOR, MOETALAORECEITA, MOEORGAO, MOEUNIDADE, "
                   "MOECONTAEXTRA) VALUES (3, '2017-04-03', 70, 'T3', '01', '01', 1)",
                   "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEDATA, MOEVALOR, MOETALAORECEITA, MOEORGAO, MOEUNIDADE, "
                   "MOECONTAEXTRA) VALUES (4, '2017-03-04', 30, 'T4', '02', '01', 3)",
                   "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEDATA, MOEVALOR, MOEORGAO, MOEUNIDADE, MOECONTAEXTRA) "
                   "VALUES (5, '2017-03-05', 40, '02', '01', 1)",
                   "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEDATA, MOEVALOR, MOEPROCESSODESPESA, MOEORGAO, MOEUNIDADE, "
                   "MOECONTAEXTRA) VALUES (6, '2017-03-06', 25, 'P6', '02', '01', 1)",
                   "INSERT INTO MOVIMENTO_EXTRA_ANULACAO (MEACOD, MEAMOVIMENTOEXTRA, MEADATA, MEAVALOR) "
                   "VALUES (1, 1, '2017-03-10', 10)",
                   "INSERT INTO MOVIMENTO_EXTRA_ANULACAO (MEACOD, MEAMOVIMENTOEXTRA, MEADATA, MEAVALOR) "
                   "VALUES (2, 2, '2017-03-11', 5)",
                   "INSERT INTO MOVIMENTO_EXTRA_ANULACAO (MEACOD, MEAMOVIMENTOEXTRA, MEADATA, MEAVALOR) "
                   "VALUES (3, 6, '2017-03-12', 3)",
               });
}

const QString SemPcasp = u"Erro|Canta Extra|PCASP|Conta PCASP|Conta não vinculada ao PCASP ou inxestente|999999999|300"_s;

}

TEST(SagresReceitaOrcamentaria, CollectionsAnnulmentsAndTheMunicipalGovernmentsDeductions)
{
    Ambiente a;
    receitasDoFixture(a);
    a.ctx.TipoEntidade = 1;
    QStringList titulos;
    a.ctx.mostraArquivo = [&](const QString &titulo, const QString &posicao) { titulos << titulo + u' ' + posicao; };
    EscreveTipoSagres(a.db(), a.ctx, TipoReceitaOrcamentariaSagres());
    // The entry with two source rows counts whole in each; the second
    // forecast of one key and every deduction after the first of its key
    // leave no trace.
    EXPECT_EQ(a.arquivo(u"123456032017ReceitaOrcamentaria.txt"_s), esperadoReceitas(u"ReceitaOrcamentaria.txt"_s));
    EXPECT_TRUE(a.achados().isEmpty()) << a.achados().join(u'\n').toStdString();
    EXPECT_EQ(titulos, (QStringList{u"21. ReceitaOrcamentaria lançamento 21/52"_s,
                                    u"21. ReceitaOrcamentaria Dedução FUNDEB 21/52"_s}));
    EXPECT_EQ(a.ctx.ArquivosGerados, 1);
}

TEST(SagresReceitaOrcamentaria, AnotherEntityTypeHasNoDeductionRows)
{
    Ambiente a;
    receitasDoFixture(a);
    a.ctx.TipoEntidade = 2;
    EscreveTipoSagres(a.db(), a.ctx, TipoReceitaOrcamentariaSagres());
    EXPECT_EQ(a.arquivo(u"123456032017ReceitaOrcamentaria.txt"_s),
              esperadoReceitas(u"ReceitaOrcamentariaSemDeducao.txt"_s));
}

TEST(SagresReceitaOrcamentaria, NoRevenueOfTheMonthGivesAnEmptyFile)
{
    Ambiente a;
    receitasDoFixture(a);
    a.ctx.TipoEntidade = 1;
    // May: the forecasts alone stage nothing.
    a.competencia(5);
    EscreveTipoSagres(a.db(), a.ctx, TipoReceitaOrcamentariaSagres());
    EXPECT_EQ(a.arquivo(u"123456052017ReceitaOrcamentaria.txt"_s), QByteArray());
    EXPECT_EQ(a.conta(u"SELECT COUNT(*) FROM SGR_REC_ORC"_s), 0);
}

TEST(SagresReceitaExtra, EntriesOfOneKeyAddUpAndOnlyTheFirstAnnulmentStays)
{
    // Each file takes the movements of its kind: a receipt book for the
    // revenue, an expense process for the expense.
    for (const TipoSagres *tipo : {&TipoReceitaExtraSagres(), &TipoDespesaExtraSagres()}) {
        SCOPED_TRACE(tipo->arquivo.toStdString());
        Ambiente a;
        extraDoFixture(a);
        EscreveTipoSagres(a.db(), a.ctx, *tipo);
        EXPECT_EQ(a.arquivo(u"123456032017"_s + tipo->arquivo), esperadoReceitas(tipo->arquivo));
        // Account 3 with each unit it is paired with, moved or not.
        EXPECT_EQ(a.achados(), (QStringList{SemPcasp, SemPcasp}));
    }
}

TEST(SagresReceitas, ARefusalOtherThanADuplicateIsLoggedWithTheKindsTexts)
{
    struct Caso {
        const char *nome;
        void (*fixture)(Ambiente &);
        const TipoSagres &tipo;
        const char *restricao;   // makes the table refuse one row
        QStringList esperados;   // the findings, their message left out
    };
    const Caso casos[] = {
        {"collection", receitasDoFixture, TipoReceitaOrcamentariaSagres(),
         "ALTER TABLE SGR_REC_ORC ADD CONSTRAINT CK_TESTE CHECK (REO_VALOR <> 150.25)",
         // The forecast of the same key is refused for the same reason.
         {u"Erro|Gestor|Gestor|||111250010000|111250010000"_s, u"Erro|Gestor|Gestor|||111250010000|111250010000"_s}},
        {"annulment", receitasDoFixture, TipoReceitaOrcamentariaSagres(),
         "ALTER TABLE SGR_REC_ORC ADD CONSTRAINT CK_TESTE CHECK (REO_VALOR <> 10)",
         {u"Erro||||||"_s, u"Erro||||||"_s}},
        {"deduction", receitasDoFixture, TipoReceitaOrcamentariaSagres(),
         "ALTER TABLE SGR_REC_ORC ADD CONSTRAINT CK_TESTE CHECK (REO_VALOR <> 22)",
         {u"Erro||||||"_s, u"Erro||||||"_s, u"Erro||||||"_s}},
        {"extra revenue entry", extraDoFixture, TipoReceitaExtraSagres(),
         "ALTER TABLE SGR_REC_EXTRA ADD CONSTRAINT CK_TESTE CHECK (REX_VALOR <> 30)", {u"Erro|REC. Extra|Conta Extra|||3|3"_s}},
        {"extra expense entry", extraDoFixture, TipoDespesaExtraSagres(),
         "ALTER TABLE SGR_DESP_EXTRA ADD CONSTRAINT CK_TESTE CHECK (DEX_VALOR <> 25)",
         {u"Erro|Desp. Extra|Desp. Extra|||1|1"_s}},
        {"extra annulment", extraDoFixture, TipoReceitaExtraSagres(),
         "ALTER TABLE SGR_REC_EXTRA ADD CONSTRAINT CK_TESTE CHECK (REX_VALOR <> 10)", {u"Erro||||||"_s}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Ambiente a;
        c.fixture(a);
        a.ctx.TipoEntidade = 1;
        a.sql(QString::fromUtf8(c.restricao));
        EscreveTipoSagres(a.db(), a.ctx, c.tipo);
        QStringList achados;
        for (const QString &achado : a.achados()) {
            QStringList campos = achado.split(u'|');
            if (campos.value(4).contains(u"CK_TESTE"_s)) {
                campos.replace(4, QString());
                achados << campos.join(u'|');
            }
        }
        EXPECT_EQ(achados, c.esperados);
        EXPECT_EQ(a.conta(u"SELECT COUNT(*) FROM SIM_ERROS WHERE MODULO = 'SAGRES' AND ERRO NOT CONTAINING 'CK_TESTE'"
                          " AND ERRO <> 'Conta não vinculada ao PCASP ou inxestente'"_s),
                  0);
    }
}
