/*
 * Runs the writers of SIAI annexes 42, 14 and 13 against a test database and checks the
 * fixed-width text lines they produce. Fixture functions build on one another, the budget
 * structure first, then appropriations, then commitments or tenders, and each test adds the rows
 * its case needs before it calls a writer. Some tests compare a whole annex, others cut columns
 * out of single lines by offset, so a change of column widths shows up in many places. Shared
 * state is the context and database of the environment: the context names the managing unit and
 * takes the progress callbacks, and the database also receives the findings. The last test counts
 * SQL statements to keep the writers' query count independent of the number of rows.
 */
#include "courts/SiaiDocumentos.h"

#include "AmbienteSiai.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace courts;
using namespace Qt::StringLiterals;

namespace {

// The second bimester of 2024 (01/03 to 30/04) of managing unit 7.
struct AmbienteDocumentos : AmbienteSiai {
    // The argument 2 selects the bimester, so fixture rows dated 2024-03-01 or 2024-04-30 fall
    // inside it, and rows dated 2024-02-28 or 2024-05-02 fall just outside.
    AmbienteDocumentos() : AmbienteSiai(2)
    {
        // Unit 7 is the one the link rows of estrutura() name. A test that wants another unit
        // overwrites this after construction and before it calls the writer, as the tests of unit
        // zero do.
        ctx.UnidadeGestoraSiai = 7;
        // This number is also expected as the creditor's document in Annex 14 when the creditor is
        // of kind 6, so changing it here breaks that expectation.
        ctx.CnpjEntidade = u"12345678000195"_s;
        ctx.MunicipioEntidade = u"SERRA AZUL"_s;
        ctx.UfEntidade = u"BA"_s;
    }
    // The SIAI findings as "TABELA|RELACAO|CAMPO|LINHA|ERRO|OCORRENCIA1|OCORRENCIA2|OCORRENCIA3".
    QStringList achados()
    {
        QStringList a;
        // The column order is the order of the fields in the joined string, and the expected
        // strings of the tests depend on it. Sorting by LINHA makes the list independent of the
        // order in which the findings were stored.
        platform::Query q = db().query(u"SELECT TABELA, RELACAO, CAMPO, LINHA, ERRO, OCORRENCIA1, OCORRENCIA2, "
                                       "OCORRENCIA3 FROM SIM_ERROS WHERE MODULO = 'SIAI' ORDER BY LINHA"_s);
        q.exec();
        while (q.next()) {
            QStringList campos;
            // The bound 8 must match the number of selected columns. A null column reads as empty
            // text and still keeps its place between two bars, as the empty CAMPO in
            // "Pagamento|Contas||6|...".
            for (int i = 0; i < 8; ++i)
                campos << q.value(i).toString();
            a << campos.join(u'|');
        }
        return a;
    }
};

// Budget units 02/01 and 03/01 of unit 7 (organ 03 without CNPJ), 02/02 of
// unit 8; the organs' first links name unit 7.
void estrutura(AmbienteDocumentos &a)
{
    // State and city use UPDATE OR INSERT with MATCHING, so a row already present is updated and
    // not duplicated. The other rows are plain INSERTs, so this may run once per database, and a
    // test that calls dotacoes() must not call it as well. Organ 02 has budget units in both
    // managing units, which separates a filter by organ and budget unit from one by organ alone.
    a.insere({
        "UPDATE OR INSERT INTO UNIDADEFEDERATIVA (UNIFEDERATIVACOD, UNIFEDERATIVADESC, UNIFEDERATIVASIGLA) "
        "VALUES (29, 'Bahia', 'BA') MATCHING (UNIFEDERATIVACOD)",
        "UPDATE OR INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC) VALUES (2927408, 29, 'Serra Azul') "
        "MATCHING (CIDADECOD)",
        "INSERT INTO UNIDADEGESTORA (UNICOD, UNINOME, UNINUMEROLEI) VALUES (7, 'Secretaria de Finanças', "
        "'Lei 12/1990')",
        "INSERT INTO UNIDADEGESTORA (UNICOD, UNINOME) VALUES (8, 'Outra Secretaria')",
        "INSERT INTO ORGAO (ORGCODIGO, ORGCNPJ, ORGENDERECO, ORGCEP) VALUES ('02', '1222333000144', 'Rua A, 10', "
        "'44000-000')",
        "INSERT INTO ORGAO (ORGCODIGO, ORGCNPJ, ORGENDERECO, ORGCEP) VALUES ('03', NULL, 'Praça B', '44000-001')",
        "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, UNDTIPOADM, "
        "UNDDATAABERTURA) VALUES ('02', '01', '0201', 'Gabinete', 2, '1990-01-02')",
        "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, UNDTIPOADM) "
        "VALUES ('03', '01', '0301', 'Fundo de Saúde', 3)",
        "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, UNDTIPOADM, "
        "UNDDATAABERTURA) VALUES ('02', '02', '0202', 'Outra Unidade', 1, '2000-05-05')",
        "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (7, '03', '01')",
        "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (7, '02', '01')",
        "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (8, '02', '02')",
    });
}

// Two managers of unit 7 (one whose key has no person) and one of unit 8;
// three officers of unit 7's budget units (one without city) and one of 02/02.
void dirigentes(AmbienteDocumentos &a)
{
    // The persons differ in what they lack. Carla has neither complement nor city, and Davi's city
    // code is stored with blanks around it, so that reading it needs a trim. Bruno's person code
    // 99 matches no PESSOA row, which leaves only the GESTOR columns for him. One of Carla's two
    // periods ended in 2023, before the bimester. Unit 8 and budget unit 02/02 have people too,
    // who must stay out of unit 7's file.
    a.insere({
        "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESENDERECO, PESBAIRRO, PESCOMPLEMENTO, PESCEP, PESUF, "
        "PESCIDADE) VALUES (1, 'Ana Gestora', '11111111111', 'Rua das Flores', 'Jardim', 'Casa 2', '44001000', "
        "'BA', '2927408')",
        "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESENDERECO, PESBAIRRO, PESCEP, PESUF) VALUES "
        "(2, 'Carla Ordenadora', '33333333333', 'Av. Central', 'Centro', '44002000', 'BA')",
        "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESENDERECO, PESBAIRRO, PESCOMPLEMENTO, PESCEP, PESUF, "
        "PESCIDADE) VALUES (3, 'Davi Ordenador', '44444444444', 'Rua Nova', 'Alto', 'Apto 1', '44003000', 'BA', "
        "' 2927408 ')",
        "INSERT INTO GESTOR (GESUNIDADEGESTORA, GESCPF, GESNOME, GESINICIO, GESFINAL, GESCOD) "
        "VALUES (7, '22222222222', 'Bruno Sem Pessoa', '2023-01-01', NULL, 99)",
        "INSERT INTO GESTOR (GESUNIDADEGESTORA, GESCPF, GESNOME, GESINICIO, GESFINAL, GESCOD) "
        "VALUES (7, '11111111111', 'Ana Gestora', '2021-01-01', '2024-12-31', 1)",
        "INSERT INTO GESTOR (GESUNIDADEGESTORA, GESCPF, GESNOME, GESINICIO, GESCOD) "
        "VALUES (8, '55555555555', 'Eva Outra', '2022-01-01', 1)",
        "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOONOME, UOOINICIO) "
        "VALUES ('03', '01', 2, 'Carla Ordenadora', '2024-02-01')",
        "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOONOME, UOOINICIO) "
        "VALUES ('02', '01', 3, 'Davi Ordenador', '2024-01-01')",
        "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOONOME, UOOINICIO, UOOFINAL) "
        "VALUES ('02', '01', 2, 'Carla Ordenadora', '2023-01-01', '2023-12-31')",
        "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOONOME, UOOINICIO) "
        "VALUES ('02', '02', 1, 'Ana Gestora', '2022-01-01')",
    });
}

// Reduces a file to one character per line, its record type, so a test can assert which records
// were written and in what order with one string: "01339" is a header, one record 1, two records 3
// and the trailer. An empty line adds nothing to the result and would go unnoticed here.
QString tipos(const QStringList &linhas)
{
    QString t;
    for (const QString &l : linhas)
        t += l.left(1);
    return t;
}

}

// --- Annex 42 --------------------------------------------------------------------

TEST(SiaiAnexo42, WritesTheUnitItsManagersBudgetUnitsAndOfficersByteForByte)
{
    AmbienteDocumentos a;
    estrutura(a);
    dirigentes(a);
    QStringList rotulos;
    // Both callbacks append to the same list, so the comparison below also checks the order
    // between titles and counters, not just their texts.
    a.ctx.mostraEtapa = [&](const QString &t) { rotulos << t; };
    a.ctx.mostraContagem = [&](const QString &t) { rotulos << t; };
    UGestorasClick(a.ctx, a.db());
    a.confere(Anexo42);
    EXPECT_EQ(rotulos,
              (QStringList{u"Anexo XLII - Unidades Administrativas - Estrutura/Dirigentes"_s, u"10 de 14:"_s}));
}

// Covers the two-digit code that the managing unit's own record takes from the entity type: "1"
// gives "11", while "2" and "5" both give "03".
TEST(SiaiAnexo42, TheEntityTypeGivesTheUnitsKind)
{
    const struct {
        const char *tipo;
        const char *codigo;
    } casos[] = {{"1", "11"}, {"2", "03"}, {"5", "03"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        // The environment is built anew in each round, because estrutura() can fill a database
        // only once.
        AmbienteDocumentos a;
        estrutura(a);
        a.ctx.TipoEntidadeSiai = QString::fromLatin1(c.tipo);
        const QStringList linhas = a.gera(UGestorasClick, Anexo42);
        // No managers or officers were inserted, so records 2 and 4 are absent. The two records 3
        // are the budget units 02/01 and 03/01; 02/02 belongs to unit 8 and is left out.
        ASSERT_EQ(tipos(linhas), u"01339"_s);
        // After the code, the name and the organ's 13-character CNPJ: "1", the budget unit's kind 2, the code, "1".
        EXPECT_EQ(linhas[1].mid(124, 5), u"12"_s + QString::fromLatin1(c.codigo) + u"1"_s);
    }
}

// Unit zero has no UNIDADEGESTORA row, yet link and manager rows can carry the number 0. The test
// fixes that those rows are still written, that record 1 is missing, and that the missing law
// number shortens the budget unit's line.
TEST(SiaiAnexo42, WithoutAUnitTheRowsOfUnitZeroFollowTheHeaderAndTheLawIsEmpty)
{
    AmbienteDocumentos a;
    estrutura(a);
    dirigentes(a);
    // Budget unit 02/02 now has two links, one to unit 8 from estrutura() and this one to unit 0.
    // The new manager uses person code 1, so his name comes from GESTOR while the address data can
    // come from Ana's PESSOA row.
    a.insere({
        "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (0, '02', '02')",
        "INSERT INTO GESTOR (GESUNIDADEGESTORA, GESCPF, GESNOME, GESINICIO, GESCOD) "
        "VALUES (0, '66666666666', 'Sem Unidade', '2024-01-01', 1)",
    });
    a.ctx.UnidadeGestoraSiai = 0;
    const QStringList linhas = a.gera(UGestorasClick, Anexo42);
    // One line of each kind except record 1: header, the manager, budget unit 02/02, its one
    // officer and the trailer.
    ASSERT_EQ(tipos(linhas), u"02349"_s);
    EXPECT_EQ(linhas[0].size(), 160);
    // The header closes with ten blanks and then its line number 1, filled with zeros to ten
    // digits.
    EXPECT_EQ(linhas[0].right(20), QString(10, u' ') + u"0000000001"_s);
    EXPECT_TRUE(linhas[1].endsWith(u"BA0000000000"_s));
    // 02/02's line: no law number, 20 characters shorter than a line with one;
    // its organ's first link is that of 02/01, to unit 7.
    EXPECT_EQ(linhas[2].size(), 388 - 20);
    // The organ's CNPJ is stored with 13 digits, 1222333000144, and is expected here in 14 places
    // with a leading zero. The opening date 2000-05-05 is written as day, month and year.
    EXPECT_EQ(linhas[2].mid(111, 14 + 1 + 10), u"012223330001441"_s + u"05/05/2000"_s);
    EXPECT_TRUE(linhas[2].endsWith(u"0000000007"_s));
    // Record type 4 is followed directly by the eleven digits of the officer's CPF and then the
    // name, which is why the text begins with a 4 and eleven ones.
    EXPECT_TRUE(linhas[3].startsWith(u"411111111111Ana Gestora"_s));
    // The officer's line closes with the unified code of the budget unit, 0202, filled with blanks
    // to ten characters.
    EXPECT_TRUE(linhas[3].endsWith(u"0202      "_s));
    // In this annex the trailer is the single character 9, without padding or line number, unlike
    // Annex 14, where the trailer has the full width of the other lines.
    EXPECT_EQ(linhas[4], u"9"_s);
}

// No fixture is loaded, so unit 7 is named in the context but has no rows at all. The file must
// still be well formed.
TEST(SiaiAnexo42, AnEmptyUnitWritesTheHeaderAndTrailer)
{
    AmbienteDocumentos a;
    std::vector<int> barra;
    a.ctx.mostraProgressoAnexo = [&](int p) { barra.push_back(p); };
    const QStringList linhas = a.gera(UGestorasClick, Anexo42);
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[1], u"9"_s);
    // With no rows to work through, the progress callback must not be called even once.
    EXPECT_TRUE(barra.empty());
}

// --- Annex 14 --------------------------------------------------------------------

namespace {

// Appropriation 1 of budget unit 02/01 (unit 7), 2 of 02/02 (unit 8).
void dotacoes(AmbienteDocumentos &a)
{
    // Brings in the structure itself, so a test calls this one function and not both. The
    // appropriations need the budget units and their links to managing units, because that is how
    // a commitment is assigned to unit 7 or 8.
    estrutura(a);
    // Appropriation 3 is a second one of budget unit 02/01 and lets tests show that the output
    // does not follow appropriation order. Account 1 belongs to unit 7 and account 2 to unit 8;
    // the payment tests choose between them to provoke or avoid a finding.
    a.insere({
        "INSERT INTO PROGRAMAS (PROCODIGO, PRONOME) VALUES ('0001', 'Gestão')",
        "INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJPROGRAMA, PRJNUMERO, PRJNOME) "
        "VALUES ('2001', '0001', '2001', 'Manutenção')",
        "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODPROGRAMA, DOTNUMIDENT) "
        "VALUES (1, '02', '01', '0001', '2001')",
        "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODPROGRAMA, DOTNUMIDENT) "
        "VALUES (2, '02', '02', '0001', '2001')",
        "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODPROGRAMA, DOTNUMIDENT) "
        "VALUES (3, '02', '01', '0001', '2001')",
        "INSERT INTO BANCO (BANCOD, BANNOME) VALUES (1, 'Banco')",
        "INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (1, 'Centro', 1234, '5', 1)",
        "INSERT INTO CONTA (CONCOD, CONAGENCIA, CONNUMERO, CONUNIDADEGESTORA) VALUES (1, 1, '12345-6', 7)",
        "INSERT INTO CONTA (CONCOD, CONAGENCIA, CONNUMERO, CONUNIDADEGESTORA) VALUES (2, 1, '99999-0', 8)",
    });
}

// Commitments of unit 7 in the bimester (a tender, kinds 2, 6 and 3), one
// before it and one of unit 8; payments from an account of the unit, of
// unit 8 and without movement, with the first liquidations' notes (dated,
// undated, dated 1899); an annulment and a reversal of each unit.
void empenhos(AmbienteDocumentos &a)
{
    // Loads the whole chain of structure, appropriations and accounts, so it replaces dotacoes()
    // in a test and is not called after it.
    dotacoes(a);
    // Several rows are inserted against the order of their keys: liquidation 21 before 20, and
    // movement 101 before 100. Payment 10 has both movements, 101 on unit 8's account and 100 on
    // unit 7's, and is expected without a finding, so the lower key has to win over the order of
    // insertion. Commitment 3 is dated before the bimester, but its payment 12 falls inside it.
    // Payment 14 and reversal 3 are dated in May and lie outside.
    a.insere({
        "INSERT INTO LICITACAO (LICCOD, LICNUMERO) VALUES (5, '010/2024')",
        "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDOTACAO, EMPORGAO, EMPUNIDADE, EMPDATA, EMPVALOR, EMPMODALIDADE, "
        "EMPLICITACAO, EMPNATUREZA, EMPTIPOPESSOA, EMPDOCPESSOA, EMPNOMEPESSOA, EMPFUNDEB) VALUES (1, '0001', 1, "
        "'02', '01', '2024-03-10', 1500.50, '3', 5, '33903900', '1', '12345678901', 'Fornecedor Ltda', 1)",
        "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDOTACAO, EMPORGAO, EMPUNIDADE, EMPDATA, EMPVALOR, EMPMODALIDADE, "
        "EMPLICITACAO, EMPNATUREZA, EMPTIPOPESSOA, EMPDOCPESSOA, EMPNOMEPESSOA, EMPFUNDEB) VALUES (2, '0002', 1, "
        "'02', '01', '2024-04-30', 200.00, '1', 0, '31901100', '6', '98765432000110', 'Prefeitura', 2)",
        "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDOTACAO, EMPORGAO, EMPUNIDADE, EMPDATA, EMPVALOR, EMPMODALIDADE, "
        "EMPNATUREZA, EMPTIPOPESSOA, EMPDOCPESSOA, EMPNOMEPESSOA) VALUES (3, '0003', 1, '02', '01', '2024-02-28', "
        "50.00, '1', '33903000', '1', '11122233344', 'Anterior')",
        "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDOTACAO, EMPORGAO, EMPUNIDADE, EMPDATA, EMPVALOR, EMPMODALIDADE, "
        "EMPNATUREZA, EMPTIPOPESSOA, EMPDOCPESSOA, EMPNOMEPESSOA) VALUES (4, '0004', 2, '02', '02', '2024-03-15', "
        "80.00, '1', '33903000', '1', '55566677788', 'Outra Unidade')",
        "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDOTACAO, EMPORGAO, EMPUNIDADE, EMPDATA, EMPVALOR, EMPMODALIDADE, "
        "EMPNATUREZA, EMPTIPOPESSOA, EMPDOCPESSOA, EMPNOMEPESSOA) VALUES (5, '0005', 3, '02', '01', '2024-03-20', "
        "9.99, '2', '33903000', '3', '00000000000', 'ABCDEFGHIJKLMNOPQRST')",
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQSERIENOTA, LIQNUMERONOTA, LIQDATANOTA) "
        "VALUES (21, 1, '2024-03-20', 'B2', '1', '2024-03-19')",
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQSERIENOTA, LIQNUMERONOTA, LIQDATANOTA) "
        "VALUES (20, 1, '2024-03-13', 'A1', '9876543210123456', '2024-03-12')",
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQNUMERONOTA) VALUES (22, 2, '2024-04-29', '55')",
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQDATANOTA) VALUES (23, 3, '2024-02-28', '1899-12-30')",
        "INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGDATA, PAGDOC, PAGVALOR) VALUES (10, 1, '2024-03-15', '123', "
        "700.25)",
        "INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGDATA, PAGDOC, PAGVALOR) VALUES (11, 2, '2024-04-30', '456', "
        "200.00)",
        "INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGDATA, PAGDOC, PAGVALOR) VALUES (12, 3, '2024-03-01', NULL, 50.00)",
        "INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGDATA, PAGDOC, PAGVALOR) VALUES (13, 4, '2024-03-20', '789', 80.00)",
        "INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGDATA, PAGDOC, PAGVALOR) VALUES (14, 1, '2024-05-02', '999', 1.00)",
        "INSERT INTO MOV_BANCO (MBACOD, MBAPAGAMENTO, MBANUMDOCUMENTO, MBACONTACREDITO) VALUES (101, 10, 'CHQ-101', 2)",
        "INSERT INTO MOV_BANCO (MBACOD, MBAPAGAMENTO, MBANUMDOCUMENTO, MBACONTACREDITO) VALUES (100, 10, 'CHQ-100', 1)",
        "INSERT INTO MOV_BANCO (MBACOD, MBAPAGAMENTO, MBANUMDOCUMENTO, MBACONTACREDITO) VALUES (102, 11, 'TED-1', 2)",
        "INSERT INTO MOV_BANCO (MBACOD, MBAPAGAMENTO, MBANUMDOCUMENTO, MBACONTACREDITO) VALUES (103, 13, 'OP-13', 2)",
        "INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMANOTA, EMAVALOR, EMAHISTORICO, EMADATA) VALUES (1, 1, "
        "'77', 100.10, 'Anulação parcial por erro de digitação do valor do empenho original', '2024-04-01')",
        "INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMANOTA, EMAVALOR, EMADATA) VALUES (2, 4, '78', 5.00, "
        "'2024-04-01')",
        "INSERT INTO PAGAMENTOESTORNO (PAECOD, PAEPAGAMENTO, PAEVALOR, PAEDATA) VALUES (1, 13, 10.00, '2024-03-25')",
        "INSERT INTO PAGAMENTOESTORNO (PAECOD, PAEPAGAMENTO, PAEVALOR, PAEDATA) VALUES (2, 10, 5.50, '2024-04-02')",
        "INSERT INTO PAGAMENTOESTORNO (PAECOD, PAEPAGAMENTO, PAEVALOR, PAEDATA) VALUES (3, 10, 1.00, '2024-05-02')",
    });
}

}

TEST(SiaiAnexo14, WritesTheFourSectionsNumberedOnByteForByte)
{
    AmbienteDocumentos a;
    empenhos(a);
    QStringList rotulos;
    a.ctx.mostraEtapa = [&](const QString &t) { rotulos << t; };
    a.ctx.mostraContagem = [&](const QString &t) { rotulos << t; };
    Emp14Click(a.ctx, a.db());
    a.confere(Anexo14);
    // Only the first three labels are compared: the header's title, the counter and the title of
    // the first section. Later labels may change without failing this test.
    EXPECT_EQ(rotulos.mid(0, 3), (QStringList{u"Anexo XIV EMPENHOS HEADER"_s, u"6 de 14:"_s,
                                              u"Anexo XIV - Empenhos, anulações e Pagamentos"_s}));
}

// A payment whose account belongs to another unit, or which has no account, produces a finding in
// SIM_ERROS, and its line is written all the same.
TEST(SiaiAnexo14, APaymentFromAnotherUnitsAccountOrNoneIsLoggedAndWritten)
{
    AmbienteDocumentos a;
    empenhos(a);
    a.ctx.RegistroAtualSiai = 99;
    Emp14Click(a.ctx, a.db());
    EXPECT_EQ(a.achados(),
              (QStringList{u"Pagamento|Contas||6|Conta pertence a outra Unidade Gestora|99999-0|11|Erro"_s,
                           u"Pagamento|Contas||7|Conta pertence a outra Unidade Gestora||12|Erro"_s}));
}

// The counterpart of the previous test: the cases in which the account's unit equals the selected
// one. For unit zero a missing account, or an account without a unit, counts as unit 0 and
// therefore matches.
TEST(SiaiAnexo14, PaymentsFromTheUnitsAccountsLogNothing)
{
    const struct {
        const char *caso;
        int unidade;
        const char *conta;        // the movement's account, or none
        bool antesSemConta;       // an earlier movement without account
        const char *numeroConta;  // the paying account written
    } casos[] = {
        {"conta da unidade", 7, "1", false, "12345-6"},
        {"conta da unidade depois de um movimento sem conta", 7, "1", true, "12345-6"},
        {"unidade zero, sem movimento", 0, nullptr, false, ""},
        {"unidade zero, conta sem unidade", 0, "3", false, "333-3"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        AmbienteDocumentos a;
        dotacoes(a);
        // Both commitments and payments exist in each case, and the selected unit decides which
        // pair appears: commitment 1 through budget unit 02/01 for unit 7, commitment 2 through
        // 04/01 for unit 0. Account 3 has no managing unit.
        a.insere({
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO) VALUES ('04', '01')",
            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (0, '04', '01')",
            "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODPROGRAMA, DOTNUMIDENT) "
            "VALUES (9, '04', '01', '0001', '2001')",
            "INSERT INTO CONTA (CONCOD, CONAGENCIA, CONNUMERO) VALUES (3, 1, '333-3')",
            "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDOTACAO, EMPDATA, EMPVALOR) VALUES (1, '1', 1, '2024-03-01', 9)",
            "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDOTACAO, EMPDATA, EMPVALOR) VALUES (2, '2', 9, '2024-03-01', 9)",
            "INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGDATA, PAGVALOR) VALUES (1, 1, '2024-03-02', 9)",
            "INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGDATA, PAGVALOR) VALUES (2, 2, '2024-03-02', 9)",
        });
        // A case without an account gets no movement row at all. The movement is attached to the
        // payment of the unit under test, payment 1 for unit 7 and payment 2 for unit 0.
        if (c.conta)
            testing_support::ExecutaTeste(a.db(),
                                          u"INSERT INTO MOV_BANCO (MBACOD, MBAPAGAMENTO, MBACONTACREDITO) "
                                          "VALUES (1, :PAG, :CONTA)"_s,
                                          {{u"PAG"_s, c.unidade == 7 ? 1 : 2}, {u"CONTA"_s, QString::fromLatin1(c.conta)}});
        // Key 0 places this movement before movement 1, so document and account have to be looked
        // up separately: the document comes from key 0, the account from key 1.
        if (c.antesSemConta)
            a.insere({"INSERT INTO MOV_BANCO (MBACOD, MBAPAGAMENTO, MBANUMDOCUMENTO) VALUES (0, 1, 'SEM-CONTA')"});
        a.ctx.UnidadeGestoraSiai = c.unidade;
        const QStringList linhas = a.gera(Emp14Click, Anexo14);
        // Header, one commitment, one payment and the trailer, which also proves that the other
        // unit's pair was left out.
        ASSERT_EQ(tipos(linhas), u"0129"_s);
        EXPECT_TRUE(a.achados().isEmpty());
        // The document is the first movement's; the account the first with one.
        EXPECT_EQ(linhas[2].mid(19, 30).trimmed(), c.antesSemConta ? u"SEM-CONTA"_s : QString());
        // The account number fills 50 characters from offset 172. When there is no account the
        // whole column must be blank, so the columns after it keep their place.
        EXPECT_EQ(linhas[2].mid(172, 50), QString::fromLatin1(c.numeroConta).leftJustified(50));
    }
}

// A commitment belongs to the unit through its appropriation alone. Without one, with an unknown
// one or with one of unit 8, neither the commitment nor its payment is written.
TEST(SiaiAnexo14, OnlyTheUnitsAppropriationsGiveLinesAndPaymentsNeedTheirProgramAndProject)
{
    const struct {
        const char *caso;
        const char *dotacao;   // the commitment's appropriation, or none
        const char *tipos;     // the records written
    } casos[] = {
        {"dotação da unidade", "1", "0129"},
        {"dotação de outra unidade", "2", "09"},
        {"sem dotação", nullptr, "09"},
        {"dotação inexistente", "99", "09"},
        // The commitment's section asks no program or project of its appropriation.
        {"programa inexistente", "4", "019"},
        {"projeto inexistente", "5", "019"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        AmbienteDocumentos a;
        dotacoes(a);
        // Appropriation 4 names program 0009 and appropriation 5 names project 2009, neither of
        // which exists. The rest of both rows is valid, so each case misses exactly one of the
        // two.
        a.insere({
            "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODPROGRAMA, DOTNUMIDENT) "
            "VALUES (4, '02', '01', '0009', '2001')",
            "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODPROGRAMA, DOTNUMIDENT) "
            "VALUES (5, '02', '01', '0001', '2009')",
            "INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGDATA, PAGVALOR) VALUES (1, 1, '2024-03-02', 9)",
            "INSERT INTO MOV_BANCO (MBACOD, MBAPAGAMENTO, MBACONTACREDITO) VALUES (1, 1, 1)",
        });
        // A default-constructed QVariant binds as null, which gives the commitment without an
        // appropriation.
        testing_support::ExecutaTeste(a.db(),
                                      u"INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDOTACAO, EMPDATA, EMPVALOR) "
                                      "VALUES (1, '1', :DOT, '2024-03-01', 9)"_s,
                                      {{u"DOT"_s, c.dotacao ? QVariant(QString::fromLatin1(c.dotacao)) : QVariant()}});
        // "019" means that the commitment was written and its payment was not: the payment section
        // finds its rows through program and project, the commitment section does not.
        EXPECT_EQ(tipos(a.gera(Emp14Click, Anexo14)), QString::fromLatin1(c.tipos));
    }
}

// Rows must come out in the order of EMPCOD and PAGCOD. The data is arranged so that ordering by
// insertion, by date or by appropriation would give a different result.
TEST(SiaiAnexo14, CommitmentsAndPaymentsOfTwoAppropriationsFollowTheirKeys)
{
    AmbienteDocumentos a;
    dotacoes(a);
    // Commitment 1 is 'A', with the later date and the higher appropriation, and is inserted
    // second. Payment 20 belongs to it and is inserted first, before 10 and 15 of commitment 'B'.
    a.insere({
        "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDOTACAO, EMPDATA, EMPVALOR) VALUES (2, 'B', 1, '2024-03-01', 2)",
        "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDOTACAO, EMPDATA, EMPVALOR) VALUES (1, 'A', 3, '2024-03-09', 1)",
        "INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGDATA, PAGVALOR) VALUES (20, 1, '2024-03-10', 1)",
        "INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGDATA, PAGVALOR) VALUES (10, 2, '2024-03-10', 2)",
        "INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGDATA, PAGVALOR) VALUES (15, 2, '2024-03-10', 3)",
    });
    const QStringList linhas = a.gera(Emp14Click, Anexo14);
    ASSERT_EQ(tipos(linhas), u"0112229"_s);
    // The commitment's number follows the record and the period (MMYYYY).
    QStringList numeros;
    // Skips the header and takes the two commitments and three payments. The type takes one
    // character and the period six, so the number starts at offset 7; it is 12 characters wide.
    for (const QString &l : linhas.mid(1, 5))
        numeros << l.mid(7, 12).trimmed();
    // The first two entries are commitments 1 and 2, the last three are payments 10, 15 and 20.
    // Payments sorted by commitment would have given A, B, B instead of B, B, A.
    EXPECT_EQ(numeros, (QStringList{u"A"_s, u"B"_s, u"B"_s, u"B"_s, u"A"_s}));
    // Payments 10, 15 and 20: their values in cents, zero-filled in 14.
    EXPECT_EQ(linhas[3].mid(144, 14), u"00000000000200"_s);
    EXPECT_EQ(linhas[4].mid(144, 14), u"00000000000300"_s);
    EXPECT_EQ(linhas[5].mid(144, 14), u"00000000000100"_s);
}

// Payments and annulments are selected by their own dates. The commitment is of January, outside
// the bimester, so no record 1 appears although its payments and its annulment do.
TEST(SiaiAnexo14, TwoPaymentsAndAnAnnulmentAreLinesTwoToFour)
{
    AmbienteDocumentos a;
    dotacoes(a);
    a.insere({
        "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDOTACAO, EMPORGAO, EMPUNIDADE, EMPDATA, EMPVALOR, EMPTIPOPESSOA, "
        "EMPDOCPESSOA) VALUES (1, '1', 1, '02', '01', '2024-01-10', 100, '1', '1')",
        "INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGDATA, PAGVALOR) VALUES (1, 1, '2024-03-02', 10)",
        "INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGDATA, PAGVALOR) VALUES (2, 1, '2024-04-02', 20)",
        "INSERT INTO MOV_BANCO (MBACOD, MBAPAGAMENTO, MBACONTACREDITO) VALUES (1, 1, 1)",
        "INSERT INTO MOV_BANCO (MBACOD, MBAPAGAMENTO, MBACONTACREDITO) VALUES (2, 2, 1)",
        "INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMAVALOR, EMADATA) VALUES (1, 1, 5, '2024-03-05')",
    });
    const QStringList linhas = a.gera(Emp14Click, Anexo14);
    ASSERT_EQ(tipos(linhas), u"02239"_s);
    for (int i = 0; i < linhas.size(); ++i) {
        EXPECT_EQ(linhas[i].size(), 280) << i;
        EXPECT_EQ(linhas[i].right(10), QString::number(i + 1).rightJustified(10, u'0')) << i;
    }
}

// Kinds 1, 2 and 6 are written as 0, 1 and 3, each followed by a document in 14 places. For kind 6
// the document is the entity's own CNPJ from the context, not the one stored with the commitment.
// Other kinds, and an empty one, write neither.
TEST(SiaiAnexo14, TheCreditorsKindGivesItsCharacterAndDocument)
{
    const struct {
        const char *tipo;
        QString credor;   // the kind's character and the document, as written
    } casos[] = {
        {"1", u"0"_s + u"12345678901   "_s},
        {"2", u"1"_s + u"12345678000199"_s},
        {"6", u"3"_s + u"12345678000195"_s},
        {"3", QString()},
        {"", QString()},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        AmbienteDocumentos a;
        dotacoes(a);
        // Kind 2 is given a 14-digit document, the others 11 digits. Kind 1 thus shows the filling
        // with three blanks, and kind 6 shows that the stored number is not used.
        const QString documento = QString::fromLatin1(c.tipo) == u"2"_s ? u"12345678000199"_s : u"12345678901"_s;
        testing_support::ExecutaTeste(a.db(),
                                      u"INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDOTACAO, EMPDATA, EMPVALOR, "
                                      "EMPMODALIDADE, EMPNATUREZA, EMPTIPOPESSOA, EMPDOCPESSOA, EMPNOMEPESSOA) "
                                      "VALUES (1, '1', 1, '2024-03-01', 1, '1', '339039', :TIPO, :DOC, 'Nome')"_s,
                                      {{u"TIPO"_s, QString::fromLatin1(c.tipo)}, {u"DOC"_s, documento}});
        const QStringList linhas = a.gera(Emp14Click, Anexo14);
        ASSERT_EQ(tipos(linhas), u"019"_s);
        // The kind's character and the document take 15 characters. When they are missing the line
        // is not padded to make up for it, so it is 265 long instead of 280.
        EXPECT_EQ(linhas[1].size(), 280 - 15 + c.credor.size());
        // The creditor's name is expected straight after the document. With no document it moves
        // left and follows the three characters before it.
        EXPECT_EQ(linhas[1].mid(77, 3 + c.credor.size() + 4), u"001"_s + c.credor + u"Nome"_s);
    }
}

// --- Annex 13 --------------------------------------------------------------------

namespace {

// Tender 1 of the unit with three publications (the first by date is the
// second key) and two participants (items 1, 5 and 2; none); tender 2 over
// two of the unit's appropriations, without modality and publication, with a
// participant of another kind; tenders after the bimester and of unit 8.
// Contracts as the suite keeps them, the contract's own row of number 0 and
// modality "1", its amendments numbered on: 1 (its own row and three
// amendments of modality "2", one after the bimester), 2 (a contractor of
// another kind, an amendment without modality) and 3 (of unit 8).
void licitacoes(AmbienteDocumentos &a)
{
    // Brings in the structure and appropriations 1 to 3, on which the tenders below depend, so the
    // test calls neither of those functions itself.
    dotacoes(a);
    // Persons 10 and 11 have both document columns filled with different numbers, so taking the
    // wrong one for the person's type would show. Tender 2 is linked to two appropriations of unit
    // 7, and a plain join would yield it twice. Tender 1's publications are stored out of date
    // order and one has no date. Item 5 is inserted and then deleted, which leaves participant 11
    // without items.
    a.insere({
        "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCNPJ, PESCPF) VALUES (10, 'Alfa Comércio Ltda', 1, "
        "'11222333000181', '99999999999')",
        "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCNPJ, PESCPF) VALUES (11, 'Beto Silva', 2, "
        "'99999999000199', '12345678909')",
        "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCNPJ, PESCPF) VALUES (12, 'Gama', 3, '11111111000111', "
        "'11111111111')",
        "INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICOBJETO, LICMODALIDADE, LICEMISSAO, LICDATA, LICVALORORCADO) "
        "VALUES (1, '001/2024', 'Aquisição de material', '7', '2024-02-20', '2024-03-05', 35000.00)",
        "INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICOBJETO, LICMODALIDADE, LICEMISSAO, LICDATA, LICVALORORCADO) "
        "VALUES (2, '002/2024', 'Contratação de empresa para prestação de serviços de manutenção preventiva e "
        "corretiva dos equipamentos de informática das escolas municipais e da sede da secretaria', NULL, "
        "'2024-03-01', '2024-04-10', 1234.56)",
        "INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICMODALIDADE, LICDATA) VALUES (3, '003/2024', '1', '2024-05-01')",
        "INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICMODALIDADE, LICDATA) VALUES (4, '004/2024', '1', '2024-03-10')",
        "INSERT INTO LICITACAODOTACAO (LIDLICITACAO, LIDDOTACAO) VALUES (1, 1)",
        "INSERT INTO LICITACAODOTACAO (LIDLICITACAO, LIDDOTACAO) VALUES (2, 3)",
        "INSERT INTO LICITACAODOTACAO (LIDLICITACAO, LIDDOTACAO) VALUES (2, 1)",
        "INSERT INTO LICITACAODOTACAO (LIDLICITACAO, LIDDOTACAO) VALUES (2, 2)",
        "INSERT INTO LICITACAODOTACAO (LIDLICITACAO, LIDDOTACAO) VALUES (3, 1)",
        "INSERT INTO LICITACAODOTACAO (LIDLICITACAO, LIDDOTACAO) VALUES (4, 2)",
        "INSERT INTO LICITACAOPUBLICACAOEDITAL (LPECOD, LPELICITACAO, LPEDATA) VALUES (1, 1, '2024-03-03')",
        "INSERT INTO LICITACAOPUBLICACAOEDITAL (LPECOD, LPELICITACAO, LPEDATA) VALUES (2, 1, '2024-03-02')",
        "INSERT INTO LICITACAOPUBLICACAOEDITAL (LPECOD, LPELICITACAO, LPEDATA) VALUES (3, 1, NULL)",
        "INSERT INTO LICITACAOLICITANTE (LILLICITACAO, LILPESSOA) VALUES (1, 11)",
        "INSERT INTO LICITACAOLICITANTE (LILLICITACAO, LILPESSOA) VALUES (1, 10)",
        "INSERT INTO LICITACAOLICITANTE (LILLICITACAO, LILPESSOA) VALUES (2, 12)",
        "INSERT INTO LICITACAOLICITANTE (LILLICITACAO, LILPESSOA) VALUES (3, 10)",
        "INSERT INTO LICITACAOLICITANTE (LILLICITACAO, LILPESSOA) VALUES (4, 10)",
        "INSERT INTO LICITACAOITEM (LIICOD, LIILICITACAO, LIILICITANTE, LIIITEM, LIIVALOR) VALUES (1, 1, 10, 1, 10.00)",
        "INSERT INTO LICITACAOITEM (LIICOD, LIILICITACAO, LIILICITANTE, LIIITEM, LIIVALOR) VALUES (2, 1, 10, 5, 5.00)",
        "INSERT INTO LICITACAOITEM (LIICOD, LIILICITACAO, LIILICITANTE, LIIITEM, LIIVALOR) VALUES (3, 1, 10, 2, 20.50)",
        "INSERT INTO LICITACAOITEM (LIICOD, LIILICITACAO, LIILICITANTE, LIIITEM, LIIVALOR) VALUES (4, 2, 12, 7, "
        "1.234567)",
        "INSERT INTO LICITACAOITEM (LIICOD, LIILICITACAO, LIILICITANTE, LIIITEM, LIIVALOR) VALUES (5, 1, 11, 9, NULL)",
        "DELETE FROM LICITACAOITEM WHERE LIICOD = 5",
        "INSERT INTO LICITACAOITEM (LIICOD, LIILICITACAO, LIILICITANTE, LIIITEM, LIIVALOR) VALUES (6, 3, 10, 1, 99)",
        "INSERT INTO CONTRATOS (CTRCOD, CTRNUMERO, CTRPESSOA, CTRORGAO, CTRUNIDADE) VALUES (1, 'CT-12/2024', 10, "
        "'02', '01')",
        "INSERT INTO CONTRATOS (CTRCOD, CTRNUMERO, CTRPESSOA, CTRORGAO, CTRUNIDADE) VALUES (2, 'CT-13/2024', 12, "
        "'02', '01')",
        "INSERT INTO CONTRATOS (CTRCOD, CTRNUMERO, CTRPESSOA, CTRORGAO, CTRUNIDADE) VALUES (3, 'CT-99', 10, '02', "
        "'02')",
        "INSERT INTO ADITIVOCONTRATO (ADCCOD, ADCCONTRATO, ADCADITIVO, ADCMODALIDADE, ADCOBJETO, ADCVALOR, "
        "ADCINICIO, ADCFINAL, ADCASSINATURA, ADCPUBLICACAO) VALUES (1, 1, 0, '1', 'Fornecimento', 10000.00, "
        "'2024-03-10', '2024-12-31', '2024-03-10', '2024-03-12')",
        "INSERT INTO ADITIVOCONTRATO (ADCCOD, ADCCONTRATO, ADCADITIVO, ADCMODALIDADE, ADCOBJETO, ADCVALOR, "
        "ADCINICIO, ADCFINAL, ADCASSINATURA) VALUES (2, 1, 1, '2', 'Prazo', 0, '2025-01-01', '2025-06-30', "
        "'2024-04-15')",
        "INSERT INTO ADITIVOCONTRATO (ADCCOD, ADCCONTRATO, ADCADITIVO, ADCMODALIDADE, ADCOBJETO, ADCVALOR, "
        "ADCASSINATURA, ADCPUBLICACAO) VALUES (3, 1, 2, '2', 'Valor', 2500.00, '2024-04-20', '2024-04-22')",
        "INSERT INTO ADITIVOCONTRATO (ADCCOD, ADCCONTRATO, ADCADITIVO, ADCMODALIDADE, ADCOBJETO, ADCVALOR, "
        "ADCINICIO, ADCFINAL, ADCASSINATURA, ADCPUBLICACAO) VALUES (4, 2, 0, '1', 'Serviços', 500.00, "
        "'2024-03-20', '2024-09-20', '2024-03-20', '2024-03-21')",
        "INSERT INTO ADITIVOCONTRATO (ADCCOD, ADCCONTRATO, ADCADITIVO, ADCMODALIDADE, ADCVALOR, ADCASSINATURA) "
        "VALUES (5, 3, 0, '1', 1, '2024-03-20')",
        "INSERT INTO ADITIVOCONTRATO (ADCCOD, ADCCONTRATO, ADCADITIVO, ADCMODALIDADE, ADCVALOR, ADCASSINATURA) "
        "VALUES (6, 1, 3, '2', 1, '2024-05-05')",
        "INSERT INTO ADITIVOCONTRATO (ADCCOD, ADCCONTRATO, ADCADITIVO, ADCMODALIDADE, ADCOBJETO, ADCVALOR, "
        "ADCASSINATURA) VALUES (7, 2, 1, NULL, 'Reajuste', 25.00, '2024-04-25')",
        "INSERT INTO ADITIVOCONTRATO (ADCCOD, ADCCONTRATO, ADCADITIVO, ADCMODALIDADE, ADCVALOR, ADCASSINATURA) "
        "VALUES (8, 3, 1, '2', 1, '2024-03-25')",
    });
}

}

TEST(SiaiAnexo13, WritesTendersParticipantsContractsAndAmendmentsByteForByte)
{
    AmbienteDocumentos a;
    licitacoes(a);
    QStringList rotulos;
    a.ctx.mostraEtapa = [&](const QString &t) { rotulos << t; };
    a.ctx.mostraContagem = [&](const QString &t) { rotulos << t; };
    Lic13Click(a.ctx, a.db());
    a.confere(Anexo13);
    // The same title is expected before and after the counter, so the list must hold it twice. The
    // remaining titles follow the order of the sections.
    EXPECT_EQ(rotulos, (QStringList{u"Anexo XIII - Licitações"_s, u"12 de 14:"_s, u"Anexo XIII - Licitações"_s,
                                    u"Anexo XIII - Empresas participantes"_s, u"Contratos Administrativos"_s,
                                    u"Aditivo Contratos Administrativos"_s}));
}

// The modality alone separates a contract's own row, record 3, from an amendment, record 4. The
// number does not matter: number 1 with modality "1" is still the contract, and number 0 with
// modality "2" is an amendment. A null modality counts as an amendment.
TEST(SiaiAnexo13, TheContractsOwnRowIsTheRowOfModalityOneAndEveryOtherRowAnAmendment)
{
    const struct {
        const char *aditivo;
        const char *modalidade;
        const char *inicio;   // the line's kind and the number after it
    } casos[] = {
        {"0", "1", "3CT-7/202401"}, {"1", "1", "3CT-7/202401"},
        {"1", "2", "4CT-7/2024"},   {"2", "3", "4CT-7/2024"},
        {"3", nullptr, "4CT-7/2024"}, {"0", "2", "4CT-7/2024"},
    };
    AmbienteDocumentos a;
    dotacoes(a);
    // Only the signature date is set on the ADITIVOCONTRATO row, so that date is enough to place
    // the row in the bimester. The contract has no person and is written nevertheless.
    a.insere({"INSERT INTO CONTRATOS (CTRCOD, CTRNUMERO, CTRORGAO, CTRUNIDADE) VALUES (1, 'CT-7/2024', '02', '01')",
              "INSERT INTO ADITIVOCONTRATO (ADCCOD, ADCCONTRATO, ADCASSINATURA) VALUES (1, 1, '2024-04-01')"});
    for (const auto &c : casos) {
        // The null modality is replaced by a text because joining a null pointer to a std::string
        // is undefined behaviour.
        SCOPED_TRACE(std::string(c.aditivo) + "/" + (c.modalidade ? c.modalidade : "null"));
        // No WHERE clause is needed, as the table holds this one row. Changing it in place lets
        // all cases share one database.
        testing_support::ExecutaTeste(a.db(), u"UPDATE ADITIVOCONTRATO SET ADCADITIVO = :A, ADCMODALIDADE = :M"_s,
                                      {{u"A"_s, QString::fromLatin1(c.aditivo).toInt()},
                                       {u"M"_s, c.modalidade ? QVariant(QString::fromLatin1(c.modalidade))
                                                             : QVariant()}});
        const QStringList linhas = a.gera(Lic13Click, Anexo13);
        ASSERT_EQ(linhas.size(), 3);
        const QString inicio = QString::fromLatin1(c.inicio);
        // Joins the type with the text from offset 7, which leaves out the six characters of the
        // period. On a record 3 the "01" follows the nine characters of CT-7/2024 without any
        // filling.
        EXPECT_EQ(linhas[1].left(1) + linhas[1].mid(7, inicio.size() - 1), inicio);
        if (inicio.startsWith(u'4')) {
            // Only amendment lines carry their number in this column, filled with zeros to 16
            // digits; number 2 reads 0000000000000002.
            EXPECT_EQ(linhas[1].mid(38, 16), QString::fromLatin1(c.aditivo).rightJustified(16, u'0'));
        }
    }
}

// Each modality gives four digits, made of two codes of two. Value 9 shares "1356" with the empty
// text and with "10", so anything outside 0 to 8 in this table ends up there.
TEST(SiaiAnexo13, TheModalityGivesItsTwoCodes)
{
    const struct {
        const char *modalidade;
        const char *codigos;
    } casos[] = {
        {"0", "0706"}, {"1", "0303"}, {"2", "0202"}, {"3", "0101"}, {"4", "0404"}, {"5", "0505"},
        {"6", "0654"}, {"7", "0947"}, {"8", "1152"}, {"9", "1356"}, {"", "1356"}, {"10", "1356"},
    };
    AmbienteDocumentos a;
    dotacoes(a);
    a.insere({"INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICOBJETO, LICEMISSAO, LICDATA) "
              "VALUES (1, '1', 'Objeto', '2024-03-01', '2024-03-01')",
              "INSERT INTO LICITACAODOTACAO (LIDLICITACAO, LIDDOTACAO) VALUES (1, 1)"});
    for (const auto &c : casos) {
        SCOPED_TRACE(c.modalidade);
        // The same tender is rewritten for each case, and the writer then runs again on the same
        // context and database.
        testing_support::ExecutaTeste(a.db(), u"UPDATE LICITACAO SET LICMODALIDADE = :M WHERE LICCOD = 1"_s,
                                      {{u"M"_s, QString::fromLatin1(c.modalidade)}});
        const QStringList linhas = a.gera(Lic13Click, Anexo13);
        ASSERT_EQ(tipos(linhas), u"019"_s);
        EXPECT_EQ(linhas[1].mid(218, 4), QString::fromLatin1(c.codigos));
        // The width must stay at 290 for every modality, because a code of another length would
        // shift the columns after it.
        EXPECT_EQ(linhas[1].size(), 290);
    }
}

// The list of item numbers is cut at 50 characters, even in the middle of a number, while the
// value beside it still covers all the items.
TEST(SiaiAnexo13, ParticipantsOfLongItemListsKeepTheirFirstFiftyCharacters)
{
    AmbienteDocumentos a;
    dotacoes(a);
    a.insere({
        "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCNPJ) VALUES (10, 'Alfa', 1, '11222333000181')",
        "INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATA) VALUES (1, '1', '2024-03-01')",
        "INSERT INTO LICITACAODOTACAO (LIDLICITACAO, LIDDOTACAO) VALUES (1, 1)",
        "INSERT INTO LICITACAOLICITANTE (LILLICITACAO, LILPESSOA) VALUES (1, 10)",
    });
    // Item numbers 101 to 120 all have three digits, so each takes four characters with its
    // semicolon, and the full list is far longer than the column.
    for (int i = 1; i <= 20; ++i)
        testing_support::ExecutaTeste(a.db(),
                                      u"INSERT INTO LICITACAOITEM (LIICOD, LIILICITACAO, LIILICITANTE, LIIITEM, "
                                      "LIIVALOR) VALUES (:I, 1, 10, :ITEM, 0.50)"_s,
                                      {{u"I"_s, i}, {u"ITEM"_s, 100 + i}});
    const QStringList linhas = a.gera(Lic13Click, Anexo13);
    ASSERT_EQ(tipos(linhas), u"0129"_s);
    const QString participante = linhas[2];
    EXPECT_EQ(participante.size(), 271);
    // Twelve items of four characters make 48, and the last two places hold the first two digits
    // of 113.
    EXPECT_EQ(participante.mid(103, 50), u"101;102;103;104;105;106;107;108;109;110;111;112;11"_s);
    // Twenty items at 0.50 are 10.00, written as 1000 cents in 14 digits. Summing only the twelve
    // items that fit the column would give 600.
    EXPECT_EQ(participante.mid(153, 14), u"00000000001000"_s);
}

// --- Statements per run ----------------------------------------------------------------

namespace {

// n commitments of unit 7 in the bimester, each paid (odd ones from unit
// 8's account), liquidated, annulled and its payment reversed; n tenders with
// a participant of two items and a contract with an amendment.
void documentos(AmbienteDocumentos &a, int n)
{
    // Requires dotacoes() to have run, because the rows below use appropriation 1 and accounts 1
    // and 2. Tender 0 exists because even commitments point to it; it has neither date nor
    // appropriation, so it adds no line to Annex 13.
    a.insere({"INSERT INTO LICITACAO (LICCOD, LICNUMERO) VALUES (0, '0')",
              "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCNPJ) VALUES (1, 'Alfa', 1, '11222333000181')"});
    // The statements run one after another, each for all n rows, so their order puts parents
    // before children: commitments before liquidations and payments, payments before movements and
    // reversals, contracts before amendments.
    const QStringList comandos = {
        u"INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDOTACAO, EMPORGAO, EMPUNIDADE, EMPDATA, EMPVALOR, "
        "EMPLICITACAO, EMPTIPOPESSOA) VALUES (:I, :I, 1, '02', '01', '2024-03-10', 10, :IMPAR, '1')"_s,
        u"INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA) VALUES (:I, :I, '2024-03-11')"_s,
        u"INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGDATA, PAGVALOR) VALUES (:I, :I, '2024-03-12', 10)"_s,
        u"INSERT INTO MOV_BANCO (MBACOD, MBAPAGAMENTO, MBACONTACREDITO) VALUES (:I, :I, :CONTA)"_s,
        u"INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMAVALOR, EMADATA) VALUES (:I, :I, 1, '2024-03-13')"_s,
        u"INSERT INTO PAGAMENTOESTORNO (PAECOD, PAEPAGAMENTO, PAEVALOR, PAEDATA) VALUES (:I, :I, 1, '2024-03-14')"_s,
        u"INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATA) VALUES (:I, :I, '2024-03-01')"_s,
        u"INSERT INTO LICITACAODOTACAO (LIDLICITACAO, LIDDOTACAO) VALUES (:I, 1)"_s,
        u"INSERT INTO LICITACAOPUBLICACAOEDITAL (LPECOD, LPELICITACAO, LPEDATA) VALUES (:I, :I, '2024-03-02')"_s,
        u"INSERT INTO LICITACAOLICITANTE (LILLICITACAO, LILPESSOA) VALUES (:I, 1)"_s,
        u"INSERT INTO LICITACAOITEM (LIICOD, LIILICITACAO, LIILICITANTE, LIIITEM, LIIVALOR) "
        "VALUES (:PAR, :I, 1, 1, 1)"_s,
        u"INSERT INTO LICITACAOITEM (LIICOD, LIILICITACAO, LIILICITANTE, LIIITEM, LIIVALOR) "
        "VALUES (:PAR + 1, :I, 1, 2, 1)"_s,
        u"INSERT INTO CONTRATOS (CTRCOD, CTRNUMERO, CTRPESSOA, CTRORGAO, CTRUNIDADE) VALUES (:I, :I, 1, '02', '01')"_s,
        u"INSERT INTO ADITIVOCONTRATO (ADCCOD, ADCCONTRATO, ADCADITIVO, ADCMODALIDADE, ADCASSINATURA) "
        "VALUES (:PAR, :I, 0, '1', '2024-03-15')"_s,
        u"INSERT INTO ADITIVOCONTRATO (ADCCOD, ADCCONTRATO, ADCADITIVO, ADCMODALIDADE, ADCASSINATURA) "
        "VALUES (:PAR + 1, :I, 1, '2', '2024-03-16')"_s,
    };
    // One transaction covers all the inserts, sixteen thousand or so for n = 1000, instead of one
    // per row.
    platform::Transaction transacao(a.db());
    for (const QString &sql : comandos) {
        platform::Query q = a.db().query(sql);
        for (int i = 1; i <= n; ++i) {
            // PAR leaves room for two keys per document: document 1 uses 2 and 3, document 2 uses
            // 4 and 5, so items and amendments never collide. IMPAR is 1 for odd i and serves as
            // the tender's code; CONTA sends odd payments to unit 8's account.
            const platform::Params valores = {
                {u"I"_s, i}, {u"PAR"_s, 2 * i}, {u"IMPAR"_s, i % 2}, {u"CONTA"_s, i % 2 ? 2 : 1}};
            for (const auto &[nome, valor] : valores)
                if (sql.contains(u':' + nome))
                    q.bind(nome, valor);
            q.exec();
        }
    }
    transacao.commit();
}

}

// Guards against a query per row: a run over 1000 documents may issue no more statements than one
// over 10, apart from the findings, which are stored one by one.
TEST(SiaiDocumentos, ASectionOfAThousandRowsIssuesTheStatementsOfOneOfTen)
{
    const struct {
        const char *anexo;
        void (*escritor)(ContextoSiai &, platform::Database &);
        const AnexoSiai *definicao;
        // In Annex 14 the four lines are commitment, payment, annulment and reversal; in Annex 13
        // they are tender, participant, contract and amendment. A record added to documentos()
        // changes this number.
        int linhasPorDocumento;
    } casos[] = {
        {"14", Emp14Click, &Anexo14, 4},
        {"13", Lic13Click, &Anexo13, 4},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.anexo);
        std::vector<qint64> executados;
        for (const int n : {10, 1000}) {
            // Each size gets its own database, so the rows of the small run do not add to the
            // large one.
            AmbienteDocumentos a;
            dotacoes(a);
            documentos(a, n);
            // Read after the fixtures are loaded, so their inserts are not part of the difference.
            const qint64 antes = a.db().statementsExecuted();
            const QStringList linhas = a.gera(c.escritor, *c.definicao);
            executados.push_back(a.db().statementsExecuted() - antes);
            // The 2 stands for header and trailer, which gives 42 lines for 10 documents and 4002
            // for 1000.
            EXPECT_EQ(linhas.size(), 2 + c.linhasPorDocumento * n);
            // The trailer's number is the total count of lines including itself, 0000004002 in the
            // large run.
            EXPECT_EQ(linhas.last().right(10), QString::number(linhas.size()).rightJustified(10, u'0'));
        }
        // The findings of the payments from unit 8's account are one statement each.
        const qint64 achados = std::string(c.anexo) == "14" ? (1000 - 10) / 2 : 0;
        // Odd payments come from unit 8's account, which makes 5 findings in the small run and 500
        // in the large one. Only the surplus of 495 is taken off, because the 5 are contained in
        // the small run's count as well.
        EXPECT_EQ(executados[1] - achados, executados[0]);
    }
}
