// The annual government accounts: a small exercise of municipality 027 in
// 2015 against the eleven files written by hand, the register rows, a second
// run, an empty exercise, the FUNDEB result, a failing run and the window.
#include "sim/core/SimContasGoverno.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "sim/core/FSim.h"
#include "sim/core/SimArquivos.h"
#include "sim/core/SimContexto.h"
#include "TestSupport.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <memory>
#include <functional>
#include <gtest/gtest.h>

using testing_support::ExecutaTeste;
using testing_support::fixturePath;
using testing_support::readAll;

namespace {

// Each name serves twice: for the file the run writes and for the expected file of the same name
// among the fixtures.
const QStringList ArquivosPcg{"RD2015.PCG", "DR2015.PCG", "DF2015.PCG", "DN2015.PCG", "CA2015.PCG", "SF2015.PCG",
                              "CX2015.PCG", "MX2015.PCG", "CP2015.PCG", "VP2015.PCG", "RC2015.PCG"};

// Holds one exercise in a temporary database and runs the generation directly, without the window.
// exercicio() fills the source tables; a test that does not call it works on an empty year. The
// expected amounts can be recomputed from the rows inserted there, so changing a row means
// changing the register list and the fixture files too.
class ContasGovernoTeste : public ::testing::Test {
public:
    ContasGovernoTeste()
    {
        ctx.PorGoverno = false;
        ctx.CodigoMunicipio = QStringLiteral("027");
        // Parent folders that do not exist yet.
        ctx.PastaSaida = QDir(m_saida.path()).filePath(QStringLiteral("quarvo/sim/027/pre/2015"));
        // The competence is December, but the annual rows are registered under "2015". A monthly
        // row can therefore stand beside them under "122015".
        ctx.Competencia = QStringLiteral("122015");
        ctx.Exercicio = 2015;
        ctx.TipoEntidadeSim = 1;
    }

    platform::Database &db() { return m_temp.db(); }
    void sql(const QString &comando, const platform::Params &params = {}) { ExecutaTeste(db(), comando, params); }
    // Returns the first value of a query as a number. The overload further down, with a code and
    // two texts, inserts an account in the plan instead.
    int conta(const QString &consulta) { return db().scalar(consulta).toInt(); }
    QString arquivo(const QString &nome) const { return QDir(ctx.PastaSaida).filePath(nome); }

    // The exercise: revenue and its deductions, appropriations with their
    // credits and execution, cash and bank accounts, extra-budget and plan
    // accounts with their movements, and the signatories of two governos.
    void exercicio()
    {
        // The seven forecasts add up to the 2.720,00 of register row 11: 1000 + 1500 + 450 less
        // 100, 80 and 50. The one of 0.00 still makes a line, which is why the file has 7.
        const auto previsao = [&](int cod, const char *natureza, const char *valor) {
            sql("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO) VALUES (:C, :N, :V)",
                {{"C", cod}, {"N", natureza}, {"V", valor}});
        };
        previsao(1, "1112020000", "1000.00");
        previsao(2, "9112020000", "-100.00");
        previsao(3, "9113050000", "-80.00");
        previsao(4, "9114000000", "-50.00");
        previsao(5, "1724010000", "1500.00");
        previsao(6, "1210290701", "450.00");
        previsao(7, "1210460000", "0.00");
        const auto receita = [&](int cod, const char *classificacao, const char *valor) {
            sql("INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR) VALUES (:C, :K, :V)",
                {{"C", cod}, {"K", classificacao}, {"V", valor}});
        };
        receita(1, "1112020000", "700.00");
        receita(2, "1112020000", "300.00");
        receita(3, "112020000", "10.00");
        receita(4, "9113050000", "80.00");
        receita(5, "1114000000", "20.00");
        receita(6, "114000000", "30.00");
        receita(7, "1724010000", "1200.00");
        receita(8, "1210290701", "400.00");
        receita(9, "1210460000", "60.00");
        sql("INSERT INTO RECEITA_ORC_ANULACAO (ROACOD, ROARECEITAORC, ROAVALOR) VALUES (1, 2, 50.00)");
        // Deductions retained from receipts and reversed on annulments; the
        // reversal without a debit account does not count.
        const auto banco = [&](int cod, const char *subtipo, const char *valor, QVariant receita, QVariant anulacao,
                               QVariant debito, QVariant credito, const char *data) {
            sql("INSERT INTO MOV_BANCO (MBACOD, MBASUBTIPOLANC, MBAVALOR, MBACODRECEITAORC, MBARECEITAORCANULACAO, "
                "MBACONTADEBITO, MBACONTACREDITO, MBADATALANCA) VALUES (:C, :S, :V, :R, :A, :D, :K, :DATA)",
                {{"C", cod}, {"S", subtipo ? QVariant(QString::fromLatin1(subtipo)) : QVariant()}, {"V", valor},
                 {"R", receita}, {"A", anulacao}, {"D", debito}, {"K", credito},
                 {"DATA", QDate::fromString(QString::fromLatin1(data), Qt::ISODate)}});
        };
        const QVariant nulo;
        banco(1, "X", "300.00", 1, nulo, nulo, nulo, "2015-02-01");
        banco(2, "X", "200.00", 2, nulo, nulo, nulo, "2015-02-02");
        banco(3, "F", "200.00", nulo, 3, 4, nulo, "2015-02-03");
        banco(4, "F", "999.00", nulo, 3, nulo, nulo, "2015-02-04");
        banco(5, "X", "100.00", 5, nulo, nulo, nulo, "2015-02-05");
        banco(6, "F", "250.00", nulo, 6, 4, nulo, "2015-02-06");
        // Cash account 2 and bank account 3 move; bank account 3's credit of 2016 is after the year.
        banco(7, nullptr, "40.00", nulo, nulo, 2, nulo, "2015-03-01");
        // Account 2 opens with 250, receives 40 as debit and gives 15 as credit, so it closes with
        // 275. Together with account 1 at -100 this is the 175,00 of row 61.
        banco(8, nullptr, "15.00", nulo, nulo, nulo, 2, "2015-06-01");
        banco(9, nullptr, "500.00", nulo, nulo, 3, nulo, "2015-12-31");
        // Dated after the year, so bank account 3 closes with 1000 + 500 = 1.500,00. If the date
        // were ignored, row 62 would say 1.300,00.
        banco(10, nullptr, "200.00", nulo, nulo, nulo, 3, "2016-01-02");

        const auto dotacao = [&](int reduzido, const char *funcao, const char *subfuncao, const char *elemento,
                                 const char *valor, int tipo) {
            sql("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODFUNCAO, DOTCODSUBFUNCAO, DOTELEMENTO, DOTVALOR, "
                "DOTTIPOCREDITO) VALUES (:R, :F, :S, :E, :V, :T)",
                {{"R", reduzido}, {"F", funcao}, {"S", subfuncao}, {"E", elemento}, {"V", valor}, {"T", tipo}});
        };
        // The four values give 3.800,00 fixed. Appropriations 10 and 11 share function 04/122, and
        // 11 and 12 share element 33903000, so both files group four rows into three lines. The
        // insertion order is mixed, so the order in the files cannot come from it.
        dotacao(12, "12", "361", "33903000", "2000.00", 2);
        dotacao(10, "04", "122", "31901100", "1000.00", 1);
        dotacao(13, "10", "301", "44905200", "300.00", 3);
        dotacao(11, "04", "122", "33903000", "500.00", 1);
        const auto credito = [&](int cod, int dotacao, const char *tipo, const char *valor, const char *superavit,
                                 const char *excesso, const char *operacao) {
            // The last three amounts say what covers the credit: surplus, excess of revenue or a
            // credit operation. They are kept apart from the credit's own value.
            sql("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADDOTACAO, CADTIPO, CADVALOR, CADSUPERAVIT, "
                "CADEXCESSO, CADCREDITO) VALUES (:C, :D, :T, :V, :S, :E, :O)",
                {{"C", cod}, {"D", dotacao}, {"T", tipo}, {"V", valor}, {"S", superavit}, {"E", excesso},
                 {"O", operacao}});
        };
        // Type A reduces an appropriation, the others raise it. Updated value: 3800 + 200 - 50 +
        // 2000 + 100 + 300 + 30 - 10 = 6.370,00. The appropriation's type decides the register row
        // of a credit: the same "S" counts as 200,00 in row 51 for type 1, 100,00 in row 53 for
        // type 2 and 30,00 in row 55 for type 3.
        credito(1, 10, "S", "200.00", "200.00", "0", "0");
        credito(2, 10, "A", "50.00", "0", "0", "0");
        credito(3, 12, "X", "2000.00", "0", "2000.00", "0");
        credito(4, 12, "S", "100.00", "0", "0", "100.00");
        credito(5, 13, "E", "300.00", "0", "0", "0");
        credito(6, 13, "S", "30.00", "0", "0", "0");
        credito(7, 13, "A", "10.00", "0", "0", "0");
        credito(8, 999, "S", "5.00", "5.00", "0", "0");   // no appropriation: only the cover sums
        const auto empenho = [&](int cod, const char *valor, const char *funcao, const char *subfuncao,
                                 const char *natureza, int dotacao) {
            sql("INSERT INTO EMPENHO (EMPCOD, EMPVALOR, EMPFUNCAO, EMPSUBFUNCAO, EMPNATUREZA, EMPDOTACAO) "
                "VALUES (:C, :V, :F, :S, :N, :D)",
                {{"C", cod}, {"V", valor}, {"F", funcao}, {"S", subfuncao}, {"N", natureza}, {"D", dotacao}});
        };
        empenho(100, "800.00", "04", "122", "31901100", 10);
        empenho(101, "400.00", "04", "122", "33903000", 11);
        empenho(102, "1500.00", "12", "361", "33903000", 12);
        empenho(103, "250.00", "10", "301", "44905200", 13);
        // Its appropriation does not exist, so neither these 70.00 nor their liquidation below
        // enter the totals.
        empenho(104, "70.00", "99", "999", "99999999", 999);
        // With the two annulments the commitments come to 800 + 300 + 1000 + 250 = 2.350,00, the
        // value of rows 33 and 43.
        sql("INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMAVALOR) VALUES (1, 101, 100.00)");
        sql("INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMAVALOR) VALUES (2, 102, 500.00)");
        // The first element names std::tuple so that the type of the list can be deduced; the
        // braces after it take that type.
        for (const auto &[cod, emp, v] : {std::tuple{200, 100, "800.00"}, {201, 101, "300.00"}, {202, 102, "600.00"},
                                          {203, 103, "250.00"}, {204, 104, "70.00"}})
            sql("INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQVALOR) VALUES (:C, :E, :V)",
                {{"C", cod}, {"E", emp}, {"V", v}});
        // Liquidated is 800 + 300 + (600 - 100) + 250 = 1.850,00, without the 70.00 of commitment
        // 104.
        sql("INSERT INTO LIQUIDACAOANULACAO (LQACOD, LQALIQUIDACAO, LQAVALOR) VALUES (1, 202, 100.00)");
        for (const auto &[cod, emp, v] : {std::tuple{300, 100, "500.00"}, {301, 100, "300.00"}, {302, 102, "400.00"},
                                          {303, 103, "250.00"}})
            sql("INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGVALOR) VALUES (:C, :E, :V)",
                {{"C", cod}, {"E", emp}, {"V", v}});
        // The reversal carries no amount and takes the whole payment 301 away. What remains is 500
        // + 400 + 250 = 1.150,00 paid.
        sql("INSERT INTO PAGAMENTOESTORNO (PAECOD, PAEPAGAMENTO) VALUES (1, 301)");

        // Cash and bank accounts; unit 02-02 belongs to two managing units.
        sql("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (1, 'BANCO DO NORDESTE')");
        sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME) VALUES ('02', '01', 'FUNDO')");
        sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME) VALUES ('02', '02', 'SAÚDE')");
        sql("INSERT INTO UNIDADEGESTORA (UNICOD, UNINOME) VALUES (1, 'PREFEITURA')");
        sql("INSERT INTO UNIDADEGESTORA (UNICOD, UNINOME) VALUES (2, 'FUNDO DE SAÚDE')");
        // Unit 02-02 is linked to both managing units, so a plain join would bring bank account 3
        // twice. Its 1.500,00 must be counted once.
        for (const auto &[gestora, unidade] : {std::pair{1, "01"}, {1, "02"}, {2, "02"}})
            sql("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (:G, '02', :U)",
                {{"G", gestora}, {"U", unidade}});
        const auto contaBancaria = [&](int cod, int tipo, const char *saldo, int tipoSaldo, int banco,
                                       const char *unidade) {
            // CONTIPO separates cash (1) from bank (2). CONTIPOSALDOINICIAL gives the sign of the
            // opening balance: 1 adds it and 2 subtracts it.
            sql("INSERT INTO CONTA (CONCOD, CONTIPO, CONSALDOINICIAL, CONTIPOSALDOINICIAL, CONBANCO, CONORGAO, "
                "CONUNIDADEORCAMENTARIA, CONNUMERO, CONDV, CONNOME) VALUES (:C, :T, :S, :K, :B, '02', :U, '123', "
                "'4', 'CONTA')",
                {{"C", cod}, {"T", tipo}, {"S", saldo}, {"K", tipoSaldo}, {"B", banco}, {"U", unidade}});
        };
        // Opening cash is -100 + 250 = 150, and opening bank balances are 1000 + 50 = 1050. Both
        // figures appear in the PCG_SF140 row that the first test reads.
        contaBancaria(1, 1, "100.00", 2, 1, "01");
        contaBancaria(2, 1, "250.00", 1, 1, "01");
        contaBancaria(3, 2, "1000.00", 1, 1, "02");
        contaBancaria(4, 2, "50.00", 1, 99, "01");   // no bank: in the opening only

        // Extra-budget accounts of two governos, the first without any movement.
        const auto extra = [&](int seq, int cod, const char *nome, const char *natureza, int governo) {
            sql("INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEONOME, CEONATUREZASALDO, CEOGOVERNO) "
                "VALUES (:S, :C, :N, :K, :G)",
                {{"S", seq}, {"C", cod}, {"N", nome}, {"K", natureza}, {"G", governo}});
        };
        // The name is longer than sixty characters on purpose, and the account has neither balance
        // nor movement. It must still appear, as the four lines of CX2015.PCG show.
        extra(1, 21880, "CONTA SEM MOVIMENTO COM UM NOME MUITO LONGO QUE PASSA DOS SESSENTA CARACTERES", "D", 1);
        extra(2, 21881, "CONTRIBUIÇÃO INSS", "C", 1);
        extra(3, 21882, "ISS RETIDO", "C", 2);
        extra(4, 111112012, "RESTOS A PAGAR PROCESSADOS 2012", "C", 2);
        // Account 2 has a balance on both sides, account 3 equal amounts on both, account 4 a
        // debit alone and account 1 none.
        for (const auto &[conta, tipo, valor] : {std::tuple{2, "D", "300.00"}, {2, "C", "500.00"}, {3, "D", "100.00"},
                                                 {3, "C", "100.00"}, {4, "D", "80.00"}})
            sql("INSERT INTO SALDO_CONTA_EXTRA (SCECOD, CEOCOD, SCETIPOSALDO, SCESALDO) VALUES (:S, :S, :T, :V)",
                {{"S", conta}, {"T", tipo}, {"V", valor}});
        const auto movimento = [&](int cod, int conta, const char *valor, const char *talao, const char *processo) {
            // A movement is either a receipt, with MOETALAORECEITA filled, or a payment, with
            // MOEPROCESSODESPESA filled. The other column is NULL.
            sql("INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOECONTAEXTRA, MOEVALOR, MOETALAORECEITA, MOEPROCESSODESPESA) "
                "VALUES (:C, :K, :V, :T, :P)",
                {{"C", cod}, {"K", conta}, {"V", valor}, {"T", talao ? QVariant(QString::fromLatin1(talao)) : QVariant()},
                 {"P", processo ? QVariant(QString::fromLatin1(processo)) : QVariant()}});
        };
        movimento(1, 2, "1000.00", "T1", nullptr);
        movimento(2, 2, "200.00", "T2", nullptr);
        movimento(3, 2, "700.00", nullptr, "P1");
        movimento(4, 3, "300.00", "T3", nullptr);
        movimento(5, 4, "77.00", nullptr, "P2");   // a remains account takes its payments instead
        // An annulment names a movement without giving an amount. Movements 2 and 4 are annulled:
        // 200.00 of account 2 and the single receipt of account 3.
        sql("INSERT INTO MOVIMENTO_EXTRA_ANULACAO (MEACOD, MEAMOVIMENTOEXTRA) VALUES (1, 2)");
        sql("INSERT INTO MOVIMENTO_EXTRA_ANULACAO (MEACOD, MEAMOVIMENTOEXTRA) VALUES (2, 4)");
        // Accounting entries also reach extra-budget accounts: this one credits account 2, the
        // next debits account 3, each with the other side NULL.
        sql("INSERT INTO LANCACONTABEIS (LANCCOD, LANCVALOR, LANCCONTAEXTRACRED, LANCCONTAEXTRADEB) "
            "VALUES (1, 50.00, 2, NULL)");
        sql("INSERT INTO LANCACONTABEIS (LANCCOD, LANCVALOR, LANCCONTAEXTRACRED, LANCCONTAEXTRADEB) "
            "VALUES (2, 25.00, NULL, 3)");
        sql("INSERT INTO RPEMPENHO (RPECOD, RPEEXERCICIO) VALUES (1, 2012)");
        // This commitment is of 2013 while account 4 speaks of 2012. Its payment of 999.00 is
        // large enough to stand out if the exercises were mixed.
        sql("INSERT INTO RPEMPENHO (RPECOD, RPEEXERCICIO) VALUES (2, 2013)");
        for (const auto &[cod, emp, v] : {std::tuple{1, 1, "400.00"}, {2, 1, "100.00"}, {3, 2, "999.00"}})
            sql("INSERT INTO RPPAGAMENTO (RPGCOD, RPGRPEMPENHO, RPGVALOR) VALUES (:C, :E, :V)",
                {{"C", cod}, {"E", emp}, {"V", v}});
        // Payment 2 is reversed in full by amount, which leaves 400.00 paid for the commitment of
        // 2012.
        sql("INSERT INTO RPPAGAMENTOESTORNO (RPECOD, RPERPPAGAMENTO, RPEVALOR) VALUES (1, 2, 100.00)");

        // The plan of accounts and the year's entries.
        for (const auto &[cod, codigo, nome] :
             {std::tuple{1, "111110100", "CAIXA"}, {2, "142110000", "BENS MÓVEIS"},
              {3, "122100000", "CRÉDITOS A LONGO PRAZO"}, {4, "222440000", "PRECATÓRIOS"},
              {5, "611000000", "VARIAÇÃO ATIVA"}, {6, "511000000", "VARIAÇÃO PASSIVA"},
              {7, "621000000", "INCORPORAÇÃO SEM CONTRAPARTIDA"}, {8, "941000000", "OUTRA INCORPORAÇÃO"},
              {9, "521000000", "DESINCORPORAÇÃO"}, {10, "999999999", "FORA DOS GRUPOS"},
              {12, "ABC", "CONTRAPARTIDA SEM NÚMERO"}, {13, "142200000", "SEM LANÇAMENTO"}})
            conta(cod, codigo, nome);
        // Debit and credit are account codes of the list above, and 0 marks a side without an
        // account. Entry 7 has account "ABC" as its counterpart: the run must get through it,
        // because there the code need not be a number.
        for (const auto &[cod, debito, credito, valor] :
             {std::tuple{1, 2, 1, "1000.00"}, {2, 1, 5, "900.00"}, {3, 5, 3, "1000.00"}, {4, 6, 4, "600.00"},
              {5, 7, 0, "40.00"}, {6, 1, 8, "70.00"}, {7, 9, 12, "35.00"}, {8, 10, 0, "5.00"}})
            lancamento(cod, debito, credito, valor);
        // Opening balances by side. Account 2 has both, 1500 in debit and 200 in credit. Account
        // 13 has a balance but no entry in the year.
        for (const auto &[cod, plano, tipo, valor] :
             {std::tuple{1, 2, "D", "1500.00"}, {2, 2, "C", "200.00"}, {3, 3, "C", "100.00"}, {4, 4, "C", "600.00"},
              {5, 4, "D", "50.00"}, {6, 13, "D", "10.00"}})
            sql("INSERT INTO SALDO_PLANO_CONTAS (SPCCOD, PLCCOD, SPCTIPOSALDO, SPCSALDO) VALUES (:C, :P, :T, :V)",
                {{"C", cod}, {"P", plano}, {"T", tipo}, {"V", valor}});

        // Signatories of two governos; the second names an accountant and an
        // adviser nobody registered and no professional register.
        const auto pessoa = [&](int cod, const char *nome, const char *cpf, const char *cnpj) {
            sql("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESCNPJ) VALUES (:C, :N, :F, :J)",
                {{"C", cod}, {"N", nome}, {"F", cpf ? QVariant(QString::fromLatin1(cpf)) : QVariant()},
                 {"J", cnpj ? QVariant(QString::fromLatin1(cnpj)) : QVariant()}});
        };
        pessoa(1, "JOSÉ DA SILVA PREFEITO DE VILA SOL DO CEARÁ BRASIL", "12345678901", nullptr);
        // This CPF has ten digits and the one before it eleven, so the two cover different lengths
        // of the same field.
        pessoa(2, "MARIA CONTADORA", "1234567890", nullptr);
        pessoa(3, "CONTÁBIL LTDA", nullptr, "11222333000144");
        pessoa(4, "PEDRO ASSESSOR", "98765432100", nullptr);
        pessoa(5, "INFORMÁTICA SA", nullptr, "44555666000177");
        // One row per governo, which gives the two lines of RC2015.PCG. The same manager signs in
        // both.
        sql("INSERT INTO ASSINATURASIM (ASSCOD, ASSGOVERNO, ASSGESTORRESP, ASSCONTADOR, ASSEMPRESACONTABIL, "
            "ASSASSESSORRESP, ASSEMPRESAINFOR, ASSCRC) VALUES (1, 1, 1, 2, 3, 4, 5, '12345')");
        sql("INSERT INTO ASSINATURASIM (ASSCOD, ASSGOVERNO, ASSGESTORRESP, ASSCONTADOR, ASSEMPRESACONTABIL, "
            "ASSASSESSORRESP, ASSEMPRESAINFOR, ASSCRC) VALUES (2, 2, 1, 6, 3, 99, 5, NULL)");
    }
    void conta(int cod, const char *codigo, const char *nome)
    {
        // The columns passed as literals are the same for all accounts; the tests vary the code
        // and the name.
        sql("INSERT INTO PLANOCONTAS (PLCCOD, PLCCONTA, PLCNOME, PLCSISTEMA, PLCRPPS, PLCTIPO, PLCNIVEL, PLCFUNCAO, "
            "PLCNATUREZA, PLCEXTRA) VALUES (:C, :K, :N, 'P', 'N', 'A', 1, '-', 'D', 'N')",
            {{"C", cod}, {"K", codigo}, {"N", nome}});
    }
    void lancamento(int cod, int debito, int credito, const char *valor)
    {
        sql("INSERT INTO TEMPMOVCONTABIL (TMCCOD, DEBITO, CREDITO, VALOR) VALUES (:C, :D, :K, :V)",
            {{"C", cod}, {"D", debito}, {"K", credito}, {"V", valor}});
    }

    // The register rows: ORDEM|CODARQ|ARQUIVO|NOME|LINHAS|SOMATORIO|BLOCO|MESANO, "-" for null.
    QStringList registros()
    {
        // The rows are sorted by MESANO and ORDEM, so the result does not depend on the order of
        // insertion. As texts, "122015" comes before "2015", which puts monthly rows ahead of the
        // annual ones.
        QStringList r;
        auto q = db().query(QStringLiteral("SELECT ORDEM, CODARQ, ARQUIVO, NOME, LINHAS, SOMATORIO, BLOCO, MESANO "
                                           "FROM SIM_ARQUIVOS ORDER BY MESANO, ORDEM"));
        q.exec();
        while (q.next()) {
            QStringList c;
            // The 8 must match the number of columns in the SELECT. NULL becomes "-" while an
            // empty text stays empty, so total rows show both: CODARQ is empty and ARQUIVO is
            // NULL.
            for (int i = 0; i < 8; ++i)
                c << (q.isNull(i) ? QStringLiteral("-") : q.value(i).toString());
            r << c.join(u'|');
        }
        return r;
    }
    QStringList linhas(const QString &tabela)
    {
        // Used to compare whole staging tables. There is no sorting, so it suits tables of one row
        // or a comparison of the same table at two moments.
        QStringList r;
        auto q = db().query(QStringLiteral("SELECT * FROM ") + tabela);
        q.exec();
        while (q.next()) {
            QStringList c;
            for (int i = 0; i < q.columnCount(); ++i)
                c << (q.isNull(i) ? QStringLiteral("-") : q.value(i).toString());
            r << c.join(u'|');
        }
        return r;
    }
    void gera() { GeraContasGovernoSim(ctx, db()); }

    // Database and output folder are both temporary and private to one test, so files or rows of
    // one test cannot reach another.
    testing_support::TempDatabase m_temp;
    QTemporaryDir m_saida;
    testing_support::ScriptedPrompt prompt;
    SimContexto ctx;
};

// A no-break space, U+00A0, stands inside two ORDEM texts of the register; an ordinary space would
// not compare equal. It must be defined above the list below, because objects of one source file
// are initialised in the order of their definition.
const QString Nbsp = QString(QChar(0xA0));

// For each kind the first row carries code, file, title and line count, and the rows after it hold
// totals alone. Two digits at the start of ORDEM keep them in order. A sum of zero or a kind
// without a sum gives "-", as in row 63.
const QStringList RegistrosExercicio{
    "11 -Previsto|130|RD2015.PCG|RECEITAS ORÇAMENTÁRIAS E DEDUÇÕES|7|2.720,00|Z|2015",
    "12 -Arrecadado||-|-|-|2.080,00|Z|2015",
    "21|132|DR2015.PCG|DEDUÇÃO DA RECEITA CORRENTE LÍQUIDA|1|60,00|Z|2015",
    "31 -Fixado|134|DF2015.PCG|DESPESA POR FUNÇÃO E SUB-FUNÇÃO|3|3.800,00|Z|2015",
    "32 -Fixado Atualizado||-|-|-|6.370,00|Z|2015",
    "33 -Empenhado||-|-|-|2.350,00|Z|2015",
    "34 -Liquidado||-|-|-|1.850,00|Z|2015",
    "35 -Pago||-|-|-|1.150,00|Z|2015",
    "41 -Fixado|136|DN2015.PCG|DESPESA POR NATUREZA|3|3.800,00|Z|2015",
    "42 -Fixado Atualizado||-|-|-|6.370,00|Z|2015",
    "43 -Empenhado||-|-|-|2.350,00|Z|2015",
    "44 -Liquidado||-|-|-|1.850,00|Z|2015",
    "45 -Pago||-|-|-|1.150,00|Z|2015",
    "51 -Suplementar|138|CA2015.PCG|CRÉDITOS ADICIONAIS|1|200,00|Z|2015",
    "52 -Especial||-|-|-|2.000,00|Z|2015",
    "53 -Supl.Especial||-|-|-|100,00|Z|2015",
    "54 -Extraordin" + Nbsp + "rio||-|-|-|300,00|Z|2015",
    "55 -Supl.Extraordin" + Nbsp + "rio||-|-|-|30,00|Z|2015",
    "61 -Caixa|140|SF2015.PCG|SALDOS FINANCEIROS|1|175,00|Z|2015",
    "62 -Bancos||-|-|-|1.500,00|Z|2015",
    "63 -Exatores||-|-|-|-|Z|2015",
    "71|142|CX2015.PCG|CONTAS EXTRAS|4|-|Z|2015",
    "81|144|MX2015.PCG|MOVIMENTAÇÃO EXTRAS|5|-|Z|2015",
    "91|146|CP2015.PCG|BENS CREDITOS E VALORES|3|-|Z|2015",
    "92|148|VP2015.PCG|VARIAÇÃO BENS CREDITOS E VALORES|4|-|Z|2015",
    "99|150|RC2015.PCG|RESPONSÁVEIS PELO ENVIO|2|-|Z|2015",
};

} // namespace

TEST_F(ContasGovernoTeste, TheExerciseGivesTheElevenFilesAndTwentySixRegisterRows)
{
    exercicio();
    gera();
    // Files are compared byte by byte, so encoding, line ends and the order of the lines count as
    // well as the amounts.
    for (const QString &nome : ArquivosPcg)
        EXPECT_EQ(readAll(arquivo(nome)), readAll(fixturePath(QStringLiteral("sim/pcg/") + nome))) << nome.toStdString();
    // Hidden files and folders are listed too: a temporary file left behind by the run would make
    // this fail. The order is by name, not the order of ArquivosPcg.
    EXPECT_EQ(QDir(ctx.PastaSaida).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{"CA2015.PCG", "CP2015.PCG", "CX2015.PCG", "DF2015.PCG", "DN2015.PCG", "DR2015.PCG",
                           "MX2015.PCG", "RC2015.PCG", "RD2015.PCG", "SF2015.PCG", "VP2015.PCG"}));
    EXPECT_EQ(registros(), RegistrosExercicio);
    // The staging tables keep the run's rows for the history query.
    EXPECT_EQ(linhas(QStringLiteral("PCG_SF140")),
              QStringList{"140|027|2015|150|1050|0|175|1500|0"});
    // Five movement rows, the same number as the line count of row 81.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PCG_MX144")), 5);
    // The run registers under the year and must put the send mode back, or later monthly
    // registrations would also get the year alone.
    EXPECT_EQ(ctx.ModoEnvioSim, 0);
    // The generation itself shows no message; the notice at the end of a run belongs to the
    // window.
    EXPECT_TRUE(prompt.texts().isEmpty());
}

TEST_F(ContasGovernoTeste, ASecondRunReplacesItsRowsAndLeavesTheMonthlyOnes)
{
    exercicio();
    // A monthly row of the same year. The run deletes its own earlier rows and must not take this
    // one with them.
    RegistraArquivoSim(db(), QStringLiteral("122015"), QStringLiteral("103"), QStringLiteral("OR201512.BAS"),
                       QStringLiteral("ORGAOS"), QStringLiteral("A"), QStringLiteral("1"), 3, Currency());
    gera();
    // The staging rows after the first run. The second run must give the same ones, not add seven
    // more.
    const QStringList primeira = linhas(QStringLiteral("PCG_RD130"));
    // A row of the staging table that does not come from this exercise goes.
    sql("INSERT INTO PCG_CP146 (CP_TIPO_DOCUMENTO, CP_CODIGO_MUNICIPIO, CP_EXERCICIO, CP_CODIGO) "
        "VALUES ('146', '999', '2014', 1)");
    gera();
    for (const QString &nome : ArquivosPcg)
        EXPECT_EQ(readAll(arquivo(nome)), readAll(fixturePath(QStringLiteral("sim/pcg/") + nome))) << nome.toStdString();
    // The monthly row comes first by the sorting, followed by the 26 annual rows, once and not
    // twice.
    QStringList esperados{"1|103|OR201512.BAS|ORGAOS|3|-|A|122015"};
    esperados << RegistrosExercicio;
    EXPECT_EQ(registros(), esperados);
    EXPECT_EQ(linhas(QStringLiteral("PCG_RD130")), primeira);
    // Three rows again: the row of municipality 999 and year 2014 is gone, so the table is emptied
    // whole and not by municipality and exercise.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PCG_CP146")), 3);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PCG_RD130")), 7);
}

TEST_F(ContasGovernoTeste, AnEmptyExerciseWritesOnlyTheRecordsThatAlwaysExist)
{
    // An earlier run's file of a kind that now has no lines stays.
    QDir().mkpath(ctx.PastaSaida);
    QFile antigo(arquivo(QStringLiteral("RD2015.PCG")));
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("antigo\r\n");
    antigo.close();
    gera();
    // A kind without lines does not touch its file, so the old content remains. The register row
    // below nevertheless names the file, with a blank line count.
    EXPECT_EQ(readAll(arquivo(QStringLiteral("RD2015.PCG"))), QByteArray("antigo\r\n"));
    // Deductions, credits and financial balances are single records of sums. They exist without
    // any source row and are then written with zeros.
    EXPECT_EQ(readAll(arquivo(QStringLiteral("DR2015.PCG"))),
              QByteArray("\"132\",\"027\",2015,0.00,0.00,0.00,0.00,0.00\r\n"));
    EXPECT_EQ(readAll(arquivo(QStringLiteral("CA2015.PCG"))),
              QByteArray("\"138\",\"027\",2015,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00\r\n"));
    EXPECT_EQ(readAll(arquivo(QStringLiteral("SF2015.PCG"))),
              QByteArray("\"140\",\"027\",2015,0.00,0.00,0.00,0.00,0.00,0.00\r\n"));
    for (const char *nome : {"DF2015.PCG", "DN2015.PCG", "CX2015.PCG", "MX2015.PCG", "CP2015.PCG", "VP2015.PCG",
                             "RC2015.PCG"})
        EXPECT_FALSE(QFile::exists(arquivo(QString::fromLatin1(nome)))) << nome;
    const QStringList r = registros();
    // The register has its full 26 rows even for an empty year; blank counts and sums show what is
    // missing.
    ASSERT_EQ(r.size(), 26);
    EXPECT_EQ(r[0], QStringLiteral("11 -Previsto|130|RD2015.PCG|RECEITAS ORÇAMENTÁRIAS E DEDUÇÕES|-|-|Z|2015"));
    EXPECT_EQ(r[1], QStringLiteral("12 -Arrecadado||-|-|-|-|Z|2015"));
    // The line count is 1 because the record was written, while the sum is blank because it is
    // zero.
    EXPECT_EQ(r[2], QStringLiteral("21|132|DR2015.PCG|DEDUÇÃO DA RECEITA CORRENTE LÍQUIDA|1|-|Z|2015"));
    EXPECT_EQ(r[25], QStringLiteral("99|150|RC2015.PCG|RESPONSÁVEIS PELO ENVIO|-|-|Z|2015"));
}

TEST_F(ContasGovernoTeste, TheNegativeFundebResultIsNeverBelowZero)
{
    // Each case gives the deduction, the amount received and the expected result, which is
    // deduction less received but never below zero: 1000 - 1200 gives 0, and 1200 - 1000 gives
    // 200.
    const struct {
        const char *deducao;
        const char *recebido;
        const char *resultado;
    } casos[] = {
        {"1000", "1200", "0"},
        {"1200", "1000", "200"},
    };
    for (const auto &c : casos) {
        // Both cases insert under code 1, so the rows of the case before must go first or the
        // amounts would add up.
        sql("DELETE FROM MOV_BANCO");
        sql("DELETE FROM RECEITA_ORC");
        sql("INSERT INTO MOV_BANCO (MBACOD, MBASUBTIPOLANC, MBAVALOR) VALUES (1, 'X', :V)", {{"V", c.deducao}});
        sql("INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR) VALUES (1, '1724010000', :V)",
            {{"V", c.recebido}});
        gera();
        // After the year come five amounts: the second is the result and the third the deduction.
        // The other three stay 0, as nothing else was inserted.
        EXPECT_EQ(linhas(QStringLiteral("PCG_DR132")),
                  QStringList{QStringLiteral("132|027|2015|0|%1|%2|0|0")
                                  .arg(QString::fromLatin1(c.resultado), QString::fromLatin1(c.deducao))})
            << c.deducao;
    }
}

// The FUNDEB received is read under the classification of the exercise's
// era: "1724" before 2022, "1751" from 2022 on. Deduction 1500.00 against
// 400.00 (1724) and 1100.00 (1751) received: 1100.00 before 2022, 400.00 after.
TEST_F(ContasGovernoTeste, TheFundebReceivedIsReadUnderTheClassificationOfTheExercisesEra)
{
    // 2021 and 2022 are the years on either side of the change; 2015 and 2023 confirm that it
    // holds away from the border.
    const struct {
        int exercicio;
        const char *resultado;
    } casos[] = {
        {2015, "1100"},
        {2021, "1100"},
        {2022, "400"},
        {2023, "400"},
    };
    sql("INSERT INTO MOV_BANCO (MBACOD, MBASUBTIPOLANC, MBAVALOR) VALUES (1, 'X', 1500.00)");
    sql("INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR) VALUES (1, '1724010000', 400.00)");
    // The two rows under 1751 have fifteen digits and differ after the prefix. Both must be added,
    // 800 + 300 = 1100, so the match is on the start of the classification.
    sql("INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR) VALUES (2, '175150010000000', 800.00)");
    sql("INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR) VALUES (3, '175150020000000', 300.00)");
    for (const auto &c : casos) {
        // The source rows stay the same in all cases and the exercise alone changes. A single row
        // is expected each time, so the run for one year also removes the staging row left by
        // another.
        ctx.Exercicio = c.exercicio;
        gera();
        EXPECT_EQ(linhas(QStringLiteral("PCG_DR132")),
                  QStringList{QStringLiteral("132|027|%1|0|%2|1500|0|0")
                                  .arg(c.exercicio)
                                  .arg(QString::fromLatin1(c.resultado))})
            << c.exercicio;
    }
}

TEST_F(ContasGovernoTeste, APlanAccountCodeThatIsNoNumberEndsTheRunAndKeepsTheEarlierOne)
{
    exercicio();
    gera();
    // The state after a good run is kept as the reference: the failing run must leave exactly this
    // behind.
    const QStringList registrosAntes = registros();
    const QStringList cpAntes = linhas(QStringLiteral("PCG_CP146"));
    const QStringList rdAntes = linhas(QStringLiteral("PCG_RD130"));
    // Now the revenue changes and an asset account's code holds a letter.
    sql("UPDATE ORCAMENTORECEITA SET ORCPREVISAO = 1 WHERE ORCCOD = 1");
    // The code has a letter in the middle and the account gets an entry, so the run has to treat
    // it as an asset account and convert the code. "ABC" in the exercise does no harm because it
    // is merely a counterpart.
    conta(20, "1422A0000", "BENS COM CÓDIGO ERRADO");
    lancamento(20, 20, 1, "1.00");
    try {
        gera();
        // FAIL() leaves the test at once, so the checks below are reached after the expected
        // exception alone.
        FAIL() << "the run went on";
    } catch (const ConversionError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("'1422A0000' não é um valor inteiro válido"));
    }
    // The send mode is restored on the way out by exception too, not just at the normal end.
    EXPECT_EQ(ctx.ModoEnvioSim, 0);
    // The changed forecast would have turned 2.720,00 into 1.721,00 in the first row. Unchanged
    // rows show that the deletes and inserts of the failed run were undone together.
    EXPECT_EQ(registros(), registrosAntes);
    EXPECT_EQ(linhas(QStringLiteral("PCG_CP146")), cpAntes);
    EXPECT_EQ(linhas(QStringLiteral("PCG_RD130")), rdAntes);
    // The files are still those of the first run: nothing is replaced before the data of all kinds
    // has been built without error.
    for (const QString &nome : ArquivosPcg)
        EXPECT_EQ(readAll(arquivo(nome)), readAll(fixturePath(QStringLiteral("sim/pcg/") + nome))) << nome.toStdString();
    EXPECT_EQ(QDir(ctx.PastaSaida).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot).size(),
              11);
}

TEST_F(ContasGovernoTeste, AFolderThatCannotBeMadeStopsBeforeAnythingIsDeleted)
{
    // Exactly the sort of row a run would delete and write again. Its survival shows that the
    // folder is prepared before the database is changed.
    RegistraArquivoSim(db(), QStringLiteral("2015"), QStringLiteral("130"), QStringLiteral("RD2015.PCG"),
                       QStringLiteral("X"), QStringLiteral("Z"), QStringLiteral("11 -Previsto"), 1, Currency());
    // An ordinary file takes the place of the parent folder. Creating a folder below it fails
    // whatever the rights of the user are.
    QFile bloqueio(QDir(m_saida.path()).filePath(QStringLiteral("arquivo")));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    ctx.PastaSaida = QDir(m_saida.path()).filePath(QStringLiteral("arquivo/2015"));
    EXPECT_THROW(gera(), FileError);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SIM_ARQUIVOS")), 1);
}

// --- The window ---------------------------------------------------------------------

TEST(ContasGovernoJanela, GerarPcgRunsOnceAndTheWindowRegistersCompetencesAgainAfterIt)
{
    testing_support::TempRoot raiz;
    // The root folder and this file are prepared before the window is created, as is the row in
    // ENTIDADE, since the window is opened on that data.
    raiz.write(QStringLiteral("quarvo/contabilidade/varneo.ini"), "[varneoCon]\r\nDatabase=/dados/VARNEO.FDB\r\n");
    testing_support::TempDatabase t;
    testing_support::ScriptedPrompt prompt;
    t.db().exec(QStringLiteral("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTCIDADE, ENTCNPJ, ENTTIPO, ENTEXERCICIO, "
                               "ENTFONE) VALUES (1, 'PREFEITURA', 'Vila Sol', '22222222000122', 1, 2015, '8835112233')"));
    TSIM w(t.db());
    ASSERT_TRUE(w.Button48->isEnabled());
    w.RadioButton4->click();
    w.Edit1->setText(QStringLiteral("027"));
    QTemporaryDir saida;
    // Filled in after the click on the radio button, because choosing a send type changes the
    // folder shown.
    w.Edit2->setText(saida.filePath(QStringLiteral("pcg")));
    // A click while the run lets the window's events run is ignored.
    int cliques = 0;
    // Called by the run when it lets pending events through. The test uses it to click again in
    // the middle of the run, the first time alone, and counts the calls.
    w.contexto().processaEventos = [&] {
        if (cliques++ == 0)
            w.Button48->click();
    };
    w.Button48->click();
    // Guards the test itself: if the run never let events through, the second click would not have
    // happened and nothing would have been tested.
    EXPECT_GT(cliques, 0);
    EXPECT_FALSE(w.comandoLongoEmCurso());
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_ARQUIVOS WHERE MESANO = '2015' AND BLOCO = 'Z'"))
                  .toInt(),
              26);
    // The year has no data, so the check uses a file that is written even for an empty exercise.
    EXPECT_TRUE(QFile::exists(saida.filePath(QStringLiteral("pcg/DR2015.PCG"))));
    EXPECT_EQ(w.contexto().ModoEnvioSim, 0);
    w.contexto().Competencia = QStringLiteral("012015");
    // A monthly registration in the same context after the run: it must get "012015" again and not
    // the year.
    GravaArquivoSim(w.contexto(), t.db(), QStringLiteral("103"), QStringLiteral("OR201501.BAS"),
                    QStringLiteral("ORGAOS"), QStringLiteral("A"), QStringLiteral("1"), 0, std::nullopt, Currency());
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT MESANO FROM SIM_ARQUIVOS WHERE CODARQ = '103'")).toString(),
              QStringLiteral("012015"));
    // The run ends by saying where its files are.
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Arquivos PCG gerados em ") + saida.filePath("pcg")});
}

namespace {

// A window ready to generate the PCG files for an empty exercise, with its own data folder,
// database and output folder. Each test case builds a new one, so a window left in a bad state
// cannot influence the next.
struct JanelaPcg {
    JanelaPcg()
    {
        raiz.write(QStringLiteral("quarvo/contabilidade/varneo.ini"), "[varneoCon]\r\nDatabase=/dados/VARNEO.FDB\r\n");
        // The entity must be in the table before the window is constructed further down.
        t.db().exec(QStringLiteral("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTCIDADE, ENTCNPJ, ENTTIPO, ENTEXERCICIO, "
                                   "ENTFONE) VALUES (1, 'PREFEITURA', 'Vila Sol', '22222222000122', 1, 2015, "
                                   "'8835112233')"));
        w = std::make_unique<TSIM>(t.db());
        w->RadioButton4->click();
        w->Edit1->setText(QStringLiteral("027"));
        // The path is remembered because tests change the field during a run and need to return to
        // it. The folder does not exist yet; the run creates it.
        pasta = saida.filePath(QStringLiteral("pcg"));
        w->Edit2->setText(pasta);
    }
    // What a run reads from the window: the send type, the period, the
    // municipality, the unit and the folder.
    QList<QWidget *> entradas() const
    {
        return {w->RadioButton1, w->RadioButton2, w->RadioButton3, w->RadioButton4, w->ComboBox1, w->SpinEdit1,
                w->Edit1,        w->Edit2,        w->btnLocFolder,  w->MaskEdit2};
    }

    // Members are destroyed in reverse order, so the window goes first, while the database it
    // refers to and the prompt still exist. Keep w last.
    testing_support::TempRoot raiz;
    testing_support::TempDatabase t;
    testing_support::ScriptedPrompt prompt;
    QTemporaryDir saida;
    QString pasta;
    std::unique_ptr<TSIM> w;
};

}

TEST(ContasGovernoJanela, WhileGerarPcgRunsTheInputsAreDisabledAndAnotherSendTypeDoesNotMoveItsFolder)
{
    JanelaPcg j;
    TSIM &w = *j.w;
    // Confirms the starting state. Without it, an input that was disabled from the beginning would
    // pass the check during the run for the wrong reason.
    for (QWidget *e : j.entradas())
        ASSERT_TRUE(e->isEnabled()) << e->objectName().toStdString();
    int eventos = 0;
    w.contexto().processaEventos = [&] {
        // The checks run at the first event alone: the changes below are made once, while the run
        // goes on letting events through.
        if (eventos++ > 0)
            return;
        for (QWidget *e : j.entradas())
            EXPECT_FALSE(e->isEnabled()) << e->objectName().toStdString();
        // The click that moved the folder of a running generation: a disabled
        // radio ignores it, and a folder the window shows meanwhile stays out
        // of the run's context.
        w.RadioButton1->click();
        // A click on a disabled button does nothing, so the send type stays as chosen and the
        // folder is not moved.
        EXPECT_TRUE(w.RadioButton4->isChecked());
        // Disabling a field stops the user but not setText(), so this really changes what the
        // window shows. The context must ignore it until the run has ended.
        w.Edit2->setText(QStringLiteral("/nao/existe"));
        w.MaskEdit2->setText(QStringLiteral("0201"));
        EXPECT_NE(w.contexto().PastaSaida, QStringLiteral("/nao/existe"));
        EXPECT_TRUE(w.contexto().OrgaoUnidadeSim.isEmpty());
    };
    w.Button48->click();
    EXPECT_GT(eventos, 0);
    // The files are in the folder chosen before the start, although the field already showed
    // another one when they were written.
    EXPECT_TRUE(QFile::exists(j.saida.filePath(QStringLiteral("pcg/DR2015.PCG"))));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/nao/existe")));
    EXPECT_EQ(j.prompt.texts(), QStringList{QStringLiteral("Arquivos PCG gerados em ") + j.pasta});
    // Afterwards the window is whole again and its context follows what it shows.
    for (QWidget *e : j.entradas())
        EXPECT_TRUE(e->isEnabled()) << e->objectName().toStdString();
    // When the run ends the context is read from the window again, so the folder typed meanwhile
    // takes effect now.
    EXPECT_EQ(w.contexto().PastaSaida, QStringLiteral("/nao/existe"));
    // From here on a change in the field reaches the context at once, as it did before the run.
    w.Edit2->setText(j.pasta);
    EXPECT_EQ(w.contexto().PastaSaida, j.pasta);
}

TEST(ContasGovernoJanela, EveryEndingOfARunGivesBackTheInputsAndTheStartAndCloseButtons)
{
    // The run switches its buttons off as it goes; then it fails, or stops quietly.
    struct Caso {
        const char *nome;
        // How the run ends: the function is called from inside the run and leaves it by an
        // exception or a silent stop.
        std::function<void()> fim;
        bool caixaDeErro;
    };
    // An error must show exactly one message; a silent stop must show none. In both the window has
    // to recover fully.
    const std::vector<Caso> casos{
        {"error", [] { throw VarneoError(QStringLiteral("Erro de E/S: a pasta não existe")); }, true},
        {"silent stop", [] { platform::silentAbort(); }, false},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        JanelaPcg j;
        TSIM &w = *j.w;
        // This button need not be enabled at the start. Its first state is noted so that the test
        // asks for that state back and not simply for an enabled button.
        const bool gerar = w.Gera2010->isEnabled();
        // Runs at the first chance the generation gives. It disables the buttons as a run may do
        // and then ends it, so the normal path that would enable them again is never reached.
        w.contexto().processaEventos = [&] {
            for (QPushButton *b : {w.Button48, w.Button60, w.BtnSair, w.Gera2010})
                b->setEnabled(false);
            caso.fim();
        };
        w.Button48->click();
        // The mark of a running command must be cleared as well, or the next click on a start
        // button would be ignored.
        EXPECT_FALSE(w.comandoLongoEmCurso());
        EXPECT_EQ(j.prompt.texts().size(), caso.caixaDeErro ? 1 : 0) << j.prompt.texts().join(u'/').toStdString();
        for (QWidget *e : j.entradas())
            EXPECT_TRUE(e->isEnabled()) << e->objectName().toStdString();
        for (QPushButton *b : {w.Button48, w.Button60, w.BtnSair})
            EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_EQ(w.Gera2010->isEnabled(), gerar);
        // Nothing was written, and the window closes again.
        EXPECT_FALSE(QFile::exists(j.saida.filePath(QStringLiteral("pcg/DR2015.PCG"))));
        // Closing is the final proof: a window that still believed a run was going on could refuse
        // it.
        EXPECT_TRUE(w.close());
    }
}
