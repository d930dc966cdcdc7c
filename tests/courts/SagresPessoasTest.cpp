/*
 * Drives the SAGRES writers for bank transfers, suppliers, officers, managers, accountants and
 * social security, and compares the text files they produce with stored expected files. Each test
 * builds its own Ambiente, fills its tables with SQL, calls EscreveTipoSagres with the shared
 * a.db() and a.ctx, and then reads back files, logged findings and staging rows. Rows must be
 * inserted before the writer runs, and the month in a.ctx decides both what is selected and the
 * name of the file. Tests that set no month work on March 2017, the month in the name
 * 123456032017. Findings matter as much as the files, since a refused row shows up only there or
 * in a row count.
 */
#include "SagresFixtureTest.h"

#include <gtest/gtest.h>

using namespace courts;
using namespace Qt::StringLiterals;
using sagres_teste::Ambiente;
using sagres_teste::esperado;

namespace {

// Runs the statements one at a time in the order given, so a later one can build on an earlier
// one, as when an UPDATE follows the INSERT of its person.
void executa(Ambiente &a, std::initializer_list<const char *> comandos)
{
    // The literals hold UTF-8 bytes and are converted explicitly before they reach the database.
    for (const char *sql : comandos)
        a.sql(QString::fromUtf8(sql));
}

// Moves the environment to another month of the same year. Call it before a writer runs; files
// already written and rows already staged stay as they are.
void competencia(Ambiente &a, int mes)
{
    // The month is held twice, as a number and as the text key stored in MESANO, and the two must
    // change together. Month 1 of 2017 gives '012017', the value the transfer test later looks
    // for.
    a.ctx.Competencia = mes;
    a.ctx.MesAno = MesAnoSagres(mes, a.ctx.Exercicio);
}

// Keeps the expected files of these writers in a folder of their own; the name after the folder is
// usually the same as that of the produced file.
QByteArray esperadoPessoas(const QString &nome)
{
    return esperado(u"pessoas/"_s + nome);
}

// Three units (court codes 111111, 222222, 333333); accounts 1 and 2 of the
// first, 3 and 4 of the second, all of source 0001; 5 and 6 of the third, of
// source 0002. In March 3 receives 100 from 1 and 4 receives 50.25 from 2,
// and 6 receives 10 from 5 (one unit on both sides). In January 1 received 70
// from 5 and 3 received 30 from 1. A movement not of type "T" is left out.
void transferenciasDoFixture(Ambiente &a)
{
    // The receiving account goes in MBACONTADEBITO and the giving one in MBACONTACREDITO, so
    // movement 1 with 3 and 1 means that 3 receives from 1. Movement 6, of type 'D', repeats those
    // accounts in March with 999: if it were counted, the sum of that pair would be wrong by an
    // amount easy to spot. The first unit's code is stored with ten characters, the others with
    // six.
    executa(a, {
                   "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDCODORGAOTCMPA) "
                   "VALUES ('01', '01', '1111119999')",
                   "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDCODORGAOTCMPA) "
                   "VALUES ('02', '01', '222222')",
                   "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDCODORGAOTCMPA) "
                   "VALUES ('03', '01', '333333')",
                   "INSERT INTO CONTA (CONCOD, CONORGAO, CONUNIDADEORCAMENTARIA, CONFONTERECURSO) "
                   "VALUES (1, '01', '01', '0001')",
                   "INSERT INTO CONTA (CONCOD, CONORGAO, CONUNIDADEORCAMENTARIA, CONFONTERECURSO) "
                   "VALUES (2, '01', '01', '0001')",
                   "INSERT INTO CONTA (CONCOD, CONORGAO, CONUNIDADEORCAMENTARIA, CONFONTERECURSO) "
                   "VALUES (3, '02', '01', '0001')",
                   "INSERT INTO CONTA (CONCOD, CONORGAO, CONUNIDADEORCAMENTARIA, CONFONTERECURSO) "
                   "VALUES (4, '02', '01', '0001')",
                   "INSERT INTO CONTA (CONCOD, CONORGAO, CONUNIDADEORCAMENTARIA, CONFONTERECURSO) "
                   "VALUES (5, '03', '01', '0002')",
                   "INSERT INTO CONTA (CONCOD, CONORGAO, CONUNIDADEORCAMENTARIA, CONFONTERECURSO) "
                   "VALUES (6, '03', '01', '0002')",
                   "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBACONTADEBITO, MBACONTACREDITO, "
                   "MBATIPOMOVIMENTO) VALUES (1, 100, '2017-03-05', 3, 1, 'T')",
                   "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBACONTADEBITO, MBACONTACREDITO, "
                   "MBATIPOMOVIMENTO) VALUES (2, 50.25, '2017-03-06', 4, 2, 'T')",
                   "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBACONTADEBITO, MBACONTACREDITO, "
                   "MBATIPOMOVIMENTO) VALUES (3, 10, '2017-03-10', 6, 5, 'T')",
                   "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBACONTADEBITO, MBACONTACREDITO, "
                   "MBATIPOMOVIMENTO) VALUES (4, 70, '2017-01-15', 1, 5, 'T')",
                   "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBACONTADEBITO, MBACONTACREDITO, "
                   "MBATIPOMOVIMENTO) VALUES (5, 30, '2017-01-20', 3, 1, 'T')",
                   "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBACONTADEBITO, MBACONTACREDITO, "
                   "MBATIPOMOVIMENTO) VALUES (6, 999, '2017-03-07', 3, 1, 'D')",
               });
}

// Writes both sides from the same data and context, the received file first. Each call adds one to
// the count of generated files, hence the 2 expected after one run.
void escreveTransferencias(Ambiente &a)
{
    // A braced list cannot hold references, so the loop walks over the addresses of the type
    // descriptions.
    for (const TipoSagres *tipo : {&TipoTransferenciaRecebidaSagres(), &TipoTransferenciaConcedidaSagres()})
        EscreveTipoSagres(a.db(), a.ctx, *tipo);
}

// One state and two cities; persons by type, with and without a city.
void cidadesDoFixture(Ambiente &a)
{
    // Codes 1 and 2 are the only cities. A person whose PESCIDADE is another code, such as '99',
    // therefore has a city that cannot be found.
    executa(a, {
                   "INSERT INTO UNIDADEFEDERATIVA (UNIFEDERATIVACOD, UNIFEDERATIVASIGLA) VALUES (1, 'PE')",
                   "INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC) VALUES (1, 1, 'Recife')",
                   "INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC) VALUES (2, 1, 'Olinda')",
               });
}

}

// In March the shared key of the received side adds 100 and 50.25 to 150.25, while the granted
// side keeps the two amounts apart. The movement from 5 to 6 stays inside one unit and still
// counts.
TEST(SagresTransferencias, EachSideOfTheMonthAndPairsThatMovedOnlyInOtherMonths)
{
    Ambiente a;
    transferenciasDoFixture(a);
    escreveTransferencias(a);
    // Received: the two pairs between the first and second unit share a key
    // and one line; the pair that moved only in January gives 0.
    EXPECT_EQ(a.arquivo(u"123456032017TransferenciaRecebida.txt"_s),
              esperadoPessoas(u"123456032017TransferenciaRecebida.txt"_s));
    // Granted: one line per pair.
    EXPECT_EQ(a.arquivo(u"123456032017TransferenciaConcedida.txt"_s),
              esperadoPessoas(u"123456032017TransferenciaConcedida.txt"_s));
    // Neither the skipped movement nor the pair without movement in the month may be logged; the
    // findings are printed if there are any.
    EXPECT_TRUE(a.achados().isEmpty()) << a.achados().join(u'\n').toStdString();
    EXPECT_EQ(a.ctx.ArquivosGerados, 2);
}

// Runs two months in one database to show that staging the second does not wipe or change the
// first, and that a month without transfers still lists the known pairs.
TEST(SagresTransferencias, FebruaryAfterJanuaryKeepsJanuaryAndListsEveryKeyAtZero)
{
    Ambiente a;
    transferenciasDoFixture(a);
    // January goes first because the checks below are about what survives the later run.
    competencia(a, 1);
    escreveTransferencias(a);
    competencia(a, 2);
    escreveTransferencias(a);
    // January holds 70 from 5 to 1 and 30 from 1 to 3, which makes 100. Amounts of March leaking
    // in would raise the sum.
    EXPECT_EQ(a.conta(u"SELECT CAST(SUM(TRR_VALOR) AS INTEGER) FROM SGR_TRANSF_REC WHERE MESANO = '012017'"_s), 100);
    // Three received keys: the one shared by the first two units, the one from 5 to 6, and the one
    // from 5 to 1. The second has no January movement but is staged all the same.
    EXPECT_EQ(a.conta(u"SELECT COUNT(*) FROM SGR_TRANSF_REC WHERE MESANO = '012017'"_s), 3);
    // The granted side does not merge the pairs 1 to 3 and 2 to 4, so the same movements give four
    // rows here.
    EXPECT_EQ(a.conta(u"SELECT COUNT(*) FROM SGR_TRANSF_CON WHERE MESANO = '012017'"_s), 4);
    // No movement is dated in February, so every amount in these two files comes from a pair known
    // from another month.
    EXPECT_EQ(a.arquivo(u"123456022017TransferenciaRecebida.txt"_s),
              esperadoPessoas(u"123456022017TransferenciaRecebida.txt"_s));
    EXPECT_EQ(a.arquivo(u"123456022017TransferenciaConcedida.txt"_s),
              esperadoPessoas(u"123456022017TransferenciaConcedida.txt"_s));
}

// Seven persons go in and four, numbers 1, 2, 3 and 5, are expected out. Both document forms end
// up 14 characters long: the CPF 12345678901 becomes 00012345678901, and the punctuated CNPJ
// already has 14.
TEST(SagresFornecedores, DocumentAndKindByPersonTypeAndOnlyPersonsWithACity)
{
    Ambiente a;
    cidadesDoFixture(a);
    executa(a, {
                   // A natural person: three zeros before the CPF, kind 1.
                   "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCPF, PESUF, PESCIDADE) "
                   "VALUES (1, 'Maria da Silva', 2, '12345678901', 'PE', '1')",
                   // A legal person keeps the punctuation of its CNPJ, kind 2.
                   "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCNPJ, PESUF, PESCIDADE) "
                   "VALUES (2, 'Papelaria Ltda', 1, '12.345.678/000', 'PE', '2')",
                   // Type 6: the CNPJ of 14 digits unchanged, kind 3.
                   "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCNPJ, PESUF, PESCIDADE) "
                   "VALUES (3, 'Consorcio', 6, '11222333000181', 'PE', '1')",
                   // Type 3 has no document: not in the file.
                   "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCPF, PESCNPJ, PESUF, PESCIDADE) "
                   "VALUES (4, 'Outro tipo', 3, '55555555555', '55555555000155', 'PE', '1')",
                   // A name of 100 cut to 80.
                   "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCPF, PESUF, PESCIDADE) "
                   "VALUES (5, LPAD('', 100, 'N'), 2, '98765432100', 'PE', '2')",
                   // No city, and a city with no row: not in the file.
                   "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCPF, PESUF) "
                   "VALUES (6, 'Sem cidade', 2, '66666666666', 'PE')",
                   "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCPF, PESUF, PESCIDADE) "
                   "VALUES (7, 'Cidade inexistente', 2, '77777777777', 'PE', '99')",
               });
    // The cities and persons must be in place by now, because a person is kept only if the city is
    // found.
    EscreveTipoSagres(a.db(), a.ctx, TipoFornecedorSagres());
    EXPECT_EQ(a.arquivo(u"123456032017Fornecedores.txt"_s), esperadoPessoas(u"123456032017Fornecedores.txt"_s));
    // Persons 4, 6 and 7 are left out silently; dropping them is a selection, not an error.
    EXPECT_TRUE(a.achados().isEmpty()) << a.achados().join(u'\n').toStdString();
}

namespace {

// Officers: 10 since 10 March 2015 (RG 1234567); 11 from 2 to 28 March 2017
// (an RG of 13, no issuing body, an e-mail of 60 with its "@" after 50); 10
// again for a period of May to July. Managers: the managing unit 1 with three
// budget units and a manager from 15 March 2017 whose person has no RG; the
// managing unit 2 with one budget unit and a manager of March 2014 to March
// 2017 whose CPF matches no person.
void cargosDoFixture(Ambiente &a)
{
    // The persons below refer to cities 1 and 2, which come from here.
    cidadesDoFixture(a);
    // The three budget units of managing unit 1 matter for the counts: its single manager yields
    // one row per unit, so a fault in her data is reported three times. Managing unit 2 has one
    // budget unit, so its manager's faults are reported once each.
    executa(a, {
                   "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESRG, PESORGAO, PESUF, PESEMAIL, PESCIDADE) "
                   "VALUES (10, 'Ana Ordenadora', '11111111111', '1234567', 'SSP', 'PE', 'ana@prefeitura.pe', '1')",
                   "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESRG, PESORGAO, PESUF, PESEMAIL, PESCIDADE) "
                   "VALUES (11, 'Bruno Ordenador', '22222222222', '1234567890123', '', 'PE', "
                   "LPAD('', 55, 'b') || '@x.com', '2')",
                   "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESRG, PESORGAO, PESUF, PESEMAIL, PESCIDADE) "
                   "VALUES (12, 'Carla Gestora', '33333333333', NULL, 'SDS', 'PE', 'carla@camara.pe', '1')",
                   "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOINICIO, UOOFINAL) "
                   "VALUES ('01', '01', 10, '2015-03-10', NULL)",
                   "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOINICIO, UOOFINAL) "
                   "VALUES ('02', '01', 11, '2017-03-02', '2017-03-28')",
                   "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOINICIO, UOOFINAL) "
                   "VALUES ('03', '01', 10, '2016-05-01', '2016-07-01')",
                   "INSERT INTO UNIDADEGESTORA (UNICOD, UNINOME) VALUES (1, 'Prefeitura')",
                   "INSERT INTO UNIDADEGESTORA (UNICOD, UNINOME) VALUES (2, 'Fundo')",
                   "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '01', '01')",
                   "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '01', '02')",
                   "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '02', '01')",
                   "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (2, '04', '01')",
                   "INSERT INTO GESTOR (GESUNIDADEGESTORA, GESCPF, GESNOME, GESINICIO, GESFINAL) "
                   "VALUES (1, '33333333333', 'Carla Gestora', '2017-03-15', NULL)",
                   "INSERT INTO GESTOR (GESUNIDADEGESTORA, GESCPF, GESNOME, GESINICIO, GESFINAL) "
                   "VALUES (2, '44444444444', 'Sem Pessoa', '2014-03-01', '2017-03-31')",
               });
}

// The officers must come before the managers. Both feed the same table of agents, where the first
// row of a CPF stays and later ones are refused, so this order lets the officer's values win. Two
// types run, but three files result.
void escreveCargos(Ambiente &a)
{
    for (const TipoSagres *tipo : {&TipoOrdenadorSagres(), &TipoGestorSagres()})
        EscreveTipoSagres(a.db(), a.ctx, *tipo);
}

}

// Only day and month of a period's start and end are matched against the competence, not the year:
// the start of 10 March 2015 belongs to March 2017, while the period from May to July 2016 does
// not appear.
TEST(SagresCargos, StartsAndEndsOfTheMonthOfAnyYearAndTheirAgents)
{
    Ambiente a;
    QStringList titulos;
    // The callback must be set before the writers run. It captures the local list by reference, so
    // it may be called only while this test is running.
    a.ctx.mostraArquivo = [&](const QString &titulo, const QString &posicao) { titulos << titulo + u' ' + posicao; };
    cargosDoFixture(a);
    escreveCargos(a);
    // Only two titles are announced although three files are written: the file of agents has no
    // title of its own.
    EXPECT_EQ(titulos, (QStringList{u"37. Ordenador 37/57"_s, u"38. Gestor Municipais 38/57"_s}));
    EXPECT_EQ(a.arquivo(u"123456032017Ordenador.txt"_s), esperadoPessoas(u"123456032017Ordenador.txt"_s));
    EXPECT_EQ(a.arquivo(u"123456032017Gestor.txt"_s), esperadoPessoas(u"123456032017Gestor.txt"_s));
    EXPECT_EQ(a.arquivo(u"123456032017AgentePolitico.txt"_s), esperadoPessoas(u"123456032017AgentePolitico.txt"_s));
    EXPECT_EQ(a.ctx.ArquivosGerados, 3);

    // The finding quotes the address in full, with no cut, so the expected text is built the same
    // way as the fixture's value.
    const QString email = QString(55, u'b') + u"@x.com"_s;
    // The last field of each finding is the person's code, 11 or 12. It is empty for the manager
    // whose CPF finds nobody.
    QStringList achados = a.achados();
    // Bruno's agent row; Carla's three rows (her repeats refused as duplicates,
    // without a finding); the manager without a person, all three.
    QStringList esperados{
        u"Erro|Ordenador|Pessoa|E-mail|e-mail do ordenador inválido|"_s + email + u"|11"_s,
        u"Erro|Ordenador|Pessoa|Emissão RG|Emissão do RG do ordenador inválido|1234567890123|11"_s,
        u"Erro|Gestor|Pessoa|RG|RG do Gestor inválido||12"_s,
        u"Erro|Gestor|Pessoa|RG|RG do Gestor inválido||12"_s,
        u"Erro|Gestor|Pessoa|RG|RG do Gestor inválido||12"_s,
        u"Erro|Gestor|Pessoa|E-mail|e-mail do Gestor inválido||"_s,
        u"Erro|Gestor|Pessoa|RG|RG do Gestor inválido||"_s,
        u"Erro|Gestor|Pessoa|Emissão RG|Emissão do RG do Gestor inválido||"_s,
    };
    // Both lists are sorted because the order of logging is not what is checked here. Repeated
    // entries still count: two or four findings for Carla's RG instead of three would fail.
    achados.sort();
    esperados.sort();
    EXPECT_EQ(achados, esperados) << achados.join(u'\n').toStdString();
}

// Makes Carla, a manager in the fixture, an officer of unit 01/02 as well, from 1 March 2017, so
// that both writers bring the same CPF to the table of agents.
TEST(SagresCargos, AManagerWhoIsAlsoAnOfficerIsOneAgentWithTheOfficersValues)
{
    Ambiente a;
    cargosDoFixture(a);
    // The RG set by the UPDATE removes the one fault in her data. Any finding that still ends in
    // her code 12 would then have to come from the refused repeats.
    executa(a, {"INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOINICIO, UOOFINAL) "
                "VALUES ('01', '02', 12, '2017-03-01', NULL)",
                "UPDATE PESSOA SET PESRG = '99' WHERE PESCOD = 12"});
    escreveCargos(a);
    // Her CPF is offered four times, once as officer and three times as manager, and one row must
    // remain.
    EXPECT_EQ(a.conta(u"SELECT COUNT(*) FROM SGR_AGENTE_POLITICO WHERE AGE_CPF = '33333333333'"_s), 1);
    // Refused as a duplicate: no finding of its own beyond the checks (none fail).
    for (const QString &achado : a.achados())
        EXPECT_FALSE(achado.endsWith(u"|12"_s) || achado.startsWith(u"Aviso"_s)) << achado.toStdString();
}

// No period in the fixture starts or ends in an April of any year; periods that merely run through
// April do not count.
TEST(SagresCargos, AMonthWithoutStartOrEndGivesThreeEmptyFiles)
{
    Ambiente a;
    cargosDoFixture(a);
    competencia(a, 4);
    escreveCargos(a);
    for (const QString &nome : {u"Ordenador.txt"_s, u"Gestor.txt"_s, u"AgentePolitico.txt"_s})
        EXPECT_EQ(a.arquivo(u"123456042017"_s + nome), QByteArray()) << nome.toStdString();
    // An empty QByteArray equals a null one, so the comparisons above do not prove that the files
    // were made; this count does.
    EXPECT_EQ(a.ctx.ArquivosGerados, 3);
    EXPECT_TRUE(a.achados().isEmpty());
}

// Shows that the row number logged for an end tells it apart from a start: the first end of a run
// is 101.
TEST(SagresCargos, TheEndsPassCountsItsRowsFromOneHundred)
{
    Ambiente a;
    cargosDoFixture(a);
    // Two periods of one officer and unit ending on one day: the second end
    // is refused as a duplicate and logged with the ends pass's row.
    executa(a, {"INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF) VALUES (13, 'Duas vezes', '55555555555')",
                "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOINICIO, UOOFINAL) "
                "VALUES ('05', '01', 13, '2017-01-03', '2017-03-04')",
                "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOINICIO, UOOFINAL) "
                "VALUES ('05', '01', 13, '2017-02-03', '2017-03-04')"});
    // The new periods start in January and February, so the pass over the starts skips them and
    // just the two ends of 4 March reach the table.
    EscreveTipoSagres(a.db(), a.ctx, TipoOrdenadorSagres());
    // Reads the log table directly because the row number in LINHA is needed here. Ordering by
    // RDB$DB_KEY, Firebird's record address, stands in for the order of insertion, as the query
    // uses no column for it.
    platform::Query q = a.db().query(u"SELECT OCORRENCIA3, TABELA, RELACAO, OCORRENCIA2, LINHA FROM SIM_ERROS "
                                     "WHERE MODULO = 'SAGRES' AND OCORRENCIA1 = '13' ORDER BY RDB$DB_KEY"_s);
    q.exec();
    QStringList linhas;
    while (q.next())
        linhas << QStringList{q.text(u"OCORRENCIA3"_s), q.text(u"TABELA"_s), q.text(u"RELACAO"_s),
                              q.text(u"OCORRENCIA2"_s), q.text(u"LINHA"_s)}
                      .join(u'|');
    // The ends of March: Bruno's, then the two of this officer.
    EXPECT_EQ(linhas, (QStringList{u"Erro|Ordenador|Ordenador|13|103"_s})) << a.achados().join(u'\n').toStdString();
    // The refusal costs only the second row; the first end of the officer stays in the table.
    EXPECT_EQ(a.conta(u"SELECT COUNT(*) FROM SGR_ORDENADOR WHERE ORD_CPF = '55555555555'"_s), 1);
}

// The telephones cover three cases: '(85) 32345678' with an area code, '32345678' without one, and
// NULL. The firms' names of 90 and 50 characters are there to be cut. Signature 3 names a firm,
// 99, that is no person.
TEST(SagresTecnico, TheSignatureRowsWithTheTelephoneSplitAndCutNames)
{
    Ambiente a;
    // Accountants 1 and 3 have a city from this list and accountant 2 has none, yet all three are
    // expected in the file: unlike a supplier, an accountant needs no city.
    cidadesDoFixture(a);
    executa(a, {
                   "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESEMAIL, PESENDERECO, PESCOMPLEMENTO, PESBAIRRO, "
                   "PESUF, PESCEP, PESTELEFONE, PESCIDADE) VALUES (1, 'Contador Um', '11111111111', 'um@crc.pe', "
                   "'Rua da Aurora', 'Sala 2', 'Boa Vista', 'PE', '50050000', '(85) 32345678', '1')",
                   "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESTELEFONE) "
                   "VALUES (2, 'Contador Dois', '22222222222', '32345678')",
                   "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESTELEFONE, PESCIDADE) "
                   "VALUES (3, 'Contador Tres', '33333333333', NULL, '2')",
                   "INSERT INTO PESSOA (PESCOD, PESNOME, PESCNPJ) VALUES (20, LPAD('', 90, 'F'), '11222333000181')",
                   "INSERT INTO PESSOA (PESCOD, PESNOME) VALUES (21, LPAD('', 50, 'P'))",
                   "INSERT INTO ASSINATURASIM (ASSCOD, ASSCONTADOR, ASSEMPRESACONTABIL, ASSEMPRESAINFOR, ASSCRC) "
                   "VALUES (1, 1, 20, 21, 'PE-012345/O-1')",
                   "INSERT INTO ASSINATURASIM (ASSCOD, ASSCONTADOR, ASSCRC) VALUES (2, 2, 'CE-1')",
                   "INSERT INTO ASSINATURASIM (ASSCOD, ASSCONTADOR, ASSEMPRESACONTABIL) VALUES (3, 3, 99)",
                   // An accountant who is no person: left out.
                   "INSERT INTO ASSINATURASIM (ASSCOD, ASSCONTADOR) VALUES (4, 98)",
                   // The same accountant again: refused, logged, and the writer goes on.
                   "INSERT INTO ASSINATURASIM (ASSCOD, ASSCONTADOR) VALUES (5, 2)",
               });
    EscreveTipoSagres(a.db(), a.ctx, TipoTecnicoResponsavelSagres());
    EXPECT_EQ(a.arquivo(u"123456032017TecnicoResponsavel.txt"_s),
              esperadoPessoas(u"123456032017TecnicoResponsavel.txt"_s));
    // Signature 4, whose accountant 98 does not exist, must leave no finding; the single one
    // allowed belongs to signature 5.
    const QStringList achados = a.achados();
    // ASSERT stops the test here, since the lines below index the first finding and would read
    // past the end of an empty list.
    ASSERT_EQ(achados.size(), 1) << achados.join(u'\n').toStdString();
    EXPECT_TRUE(achados[0].startsWith(u"Erro|TecnicoResponsavel|Pessoa||"_s)) << achados[0].toStdString();
    // The message is the database's own text, so it is checked just for naming the primary key and
    // not word for word.
    EXPECT_TRUE(achados[0].contains(u"PRIMARY"_s)) << achados[0].toStdString();
    // The finding identifies the accountant, code 2, and not the signature row, whose code is 5.
    EXPECT_TRUE(achados[0].endsWith(u"|2|2"_s)) << achados[0].toStdString();
}

// With no rows at all the file is still generated and counted, only without content.
TEST(SagresTecnico, NoSignatureRowGivesAnEmptyFile)
{
    Ambiente a;
    EscreveTipoSagres(a.db(), a.ctx, TipoTecnicoResponsavelSagres());
    EXPECT_EQ(a.arquivo(u"123456032017TecnicoResponsavel.txt"_s), QByteArray());
    EXPECT_EQ(a.ctx.ArquivosGerados, 1);
}

// Fills SGR_PREVIDENCIA directly and writes two files from the same rows, selected by REFERENCIA.
// Row 9, of '022017', must not appear in March, row 8 must appear although every amount is zero,
// and -12.5 checks how a negative amount is written.
TEST(SagresPrevidencia, TheRowsOfTheCompetenceZerosAndNegativeAmounts)
{
    Ambiente a;
    executa(a, {
                   "INSERT INTO SGR_PREVIDENCIA (ID, REFERENCIA, REGIME, TPFOLHA, BASECALCULO, VANTAGENS, DEVIDO, "
                   "CONTABILIZADO_P, PAGODIRETO, RECOLHIDOPRINCIPAL_P, RECOLHIDOMULTAS_P, RETIDO, CONTABILIZADO_S, "
                   "RECOLHIDOPRINCIPAL_S, RECOLHIDOMULTAS_S) VALUES (7, '032017', '2', '1', 10000.5, 200, 2200.11, "
                   "2200.11, 0, 2000, -12.5, 1100, 1100, 1000, 3.25)",
                   "INSERT INTO SGR_PREVIDENCIA (ID, REFERENCIA, REGIME, TPFOLHA, BASECALCULO, VANTAGENS, DEVIDO, "
                   "CONTABILIZADO_P, PAGODIRETO, RECOLHIDOPRINCIPAL_P, RECOLHIDOMULTAS_P, RETIDO, CONTABILIZADO_S, "
                   "RECOLHIDOPRINCIPAL_S, RECOLHIDOMULTAS_S) VALUES (8, '032017', '1', '2', 0, 0, 0, 0, 0, 0, 0, 0, "
                   "0, 0, 0)",
                   "INSERT INTO SGR_PREVIDENCIA (ID, REFERENCIA, REGIME, TPFOLHA, BASECALCULO) "
                   "VALUES (9, '022017', '1', '1', 555)",
                   // The same regime and payroll type again: refused with a warning.
                   "INSERT INTO SGR_PREVIDENCIA (ID, REFERENCIA, REGIME, TPFOLHA, BASECALCULO) "
                   "VALUES (10, '032017', '1', '2', 777)",
               });
    // The order of the two types fixes the order of their warnings, which are compared below
    // without sorting.
    for (const TipoSagres *tipo : {&TipoPrevidenciaPatronalSagres(), &TipoPrevidenciaSeguradoSagres()})
        EscreveTipoSagres(a.db(), a.ctx, *tipo);
    EXPECT_EQ(a.arquivo(u"123456032017ContribuicaoPrevidenciariaPatronal.txt"_s),
              esperadoPessoas(u"123456032017ContribuicaoPrevidenciariaPatronal.txt"_s));
    EXPECT_EQ(a.arquivo(u"123456032017ContribuicaoPrevidenciariaSegurado.txt"_s),
              esperadoPessoas(u"123456032017ContribuicaoPrevidenciariaSegurado.txt"_s));
    // Row 10 repeats regime 1 and payroll type 2 of row 8, so each type refuses it once. The two
    // warnings differ in their last fields: 1 from the first type, and the row's ID, 10, from the
    // second.
    EXPECT_EQ(a.achados(), (QStringList{u"Aviso|Prev|Prev||Registro já Existe no Banco|1|1"_s,
                                        u"Aviso|Prev|Prev||Registro já Existe no Banco|10|10"_s}));

    // Goes on in the same environment with no row of '042017', so the rows of March, still in the
    // table, must not slip into the files of April.
    competencia(a, 4);
    for (const TipoSagres *tipo : {&TipoPrevidenciaPatronalSagres(), &TipoPrevidenciaSeguradoSagres()})
        EscreveTipoSagres(a.db(), a.ctx, *tipo);
    EXPECT_EQ(a.arquivo(u"123456042017ContribuicaoPrevidenciariaPatronal.txt"_s), QByteArray());
    EXPECT_EQ(a.arquivo(u"123456042017ContribuicaoPrevidenciariaSegurado.txt"_s), QByteArray());
}
