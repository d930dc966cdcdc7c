/*
 * Runs the budget part of the SAGRES export on small hand-made source tables and compares the
 * files byte for byte with hand-written ones. Each test builds its own Ambiente, fills it through
 * the fixture functions, then writes chosen types with EscreveTipoSagres or makes the whole run
 * with GeraSagres. The files, the logged findings and the staged SGR_ rows are then checked
 * together. The fixtures use fixed keys, and unidadesDoFixture and receitasDoFixture both insert
 * units 0201 and 0301, so no test combines those two.
 */
#include "SagresFixtureTest.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace courts;
using namespace Qt::StringLiterals;
using sagres_teste::Ambiente;
using sagres_teste::esperado;

namespace {

// Runs the statements one at a time in list order, which the fixtures rely on: a constraint has to
// be dropped before the column under it is altered.
void executa(Ambiente &a, std::initializer_list<const char *> comandos)
{
    // The literals hold accented UTF-8 text; read as Latin-1, each accented letter would become
    // two characters and the compared files would differ.
    for (const char *sql : comandos)
        a.sql(QString::fromUtf8(sql));
}

// The budget laws: two annual laws (the first by code is taken), the
// guidelines and the multi-year plan.
void leisDoFixture(Ambiente &a)
{
    // Law 4 is inserted first and has the earlier date, so taking the annual law by insertion
    // order or by earliest date would give number 999. Only the order by code gives law 2, "Lei
    // 123/2017".
    executa(a, {
                   "INSERT INTO LEIMUNICIPAL (LEICOD, LEINUMERO, LEIDATA, LEITIPO) VALUES (4, '999', '2016-01-01', '1')",
                   "INSERT INTO LEIMUNICIPAL (LEICOD, LEINUMERO, LEIDATA, LEITIPO) "
                   "VALUES (2, 'Lei 123/2017', '2017-01-05', '1')",
                   "INSERT INTO LEIMUNICIPAL (LEICOD, LEINUMERO, LEIDATA, LEITIPO) VALUES (3, '45', '2016-06-30', '8')",
                   "INSERT INTO LEIMUNICIPAL (LEICOD, LEINUMERO, LEIDATA, LEITIPO) "
                   "VALUES (5, '7-2013', '2013-12-20', '7')",
               });
}

// Budget units: one with a long name holding an ampersand and quotes and a
// court number of 9, one without court number; the forecast's units.
void unidadesDoFixture(Ambiente &a)
{
    // The NULL court number of unit 0301 is what produces the "Unidade TCE" finding in the
    // registers test; unit 0201 has a number and logs nothing.
    executa(a, {
                   "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, UNDCODORGAOTCMPA) "
                   "VALUES ('02', '01', '0201', 'Secretaria de Educação & \"Cultura\" do Município de Santa Rita', "
                   "'123456789')",
                   "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, UNDCODORGAOTCMPA) "
                   "VALUES ('03', '01', '0301', 'Gabinete', NULL)",
               });
}

// Programmes (their code widened, as another installation's registry may
// have it, to hold five digits) and actions; "12" and "0012" are one action.
void programasDoFixture(Ambiente &a)
{
    // The order of the ALTER statements matters: the foreign key goes before the primary key it
    // rests on, and the column is widened before the primary key is put back. The foreign key is
    // not restored, so the actions can name programmes 0002, 0003 and 0004, which are not inserted
    // here. Programme 12345 fits only the widened column and is the one reported as an invalid
    // number.
    executa(a, {
                   "ALTER TABLE PROJETOSATIVIDADES DROP CONSTRAINT FK_PROJETOSATIVIDADES_4",
                   "ALTER TABLE PROGRAMAS DROP CONSTRAINT PK_PROGRAMAS",
                   "ALTER TABLE PROGRAMAS ALTER PROCODIGO TYPE VARCHAR(10)",
                   "ALTER TABLE PROGRAMAS ADD CONSTRAINT PK_PROGRAMAS PRIMARY KEY (PROCODIGO)",
                   "INSERT INTO PROGRAMAS (PROCODIGO, PRONOME, PRODESCRICAO) "
                   "VALUES ('12', 'Educação & \"Qualidade\"', NULL)",
                   "INSERT INTO PROGRAMAS (PROCODIGO, PRONOME, PRODESCRICAO) "
                   "VALUES ('', 'Sem código', 'Descrição própria do programa')",
                   "INSERT INTO PROGRAMAS (PROCODIGO, PRONOME, PRODESCRICAO) "
                   "VALUES ('12345', 'Obra/Pavimentação de vias urbanas e rurais do município em todos os bairros', '')",
                   "INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJNOME, PRJTIPO, PRJPROGRAMA) "
                   "VALUES ('2001', 'Manutenção d''A Escola & Creche', '2', '0012')",
                   "INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJNOME, PRJTIPO, PRJPROGRAMA) "
                   "VALUES ('1.01', NULL, NULL, '0002')",
                   "INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJNOME, PRJTIPO, PRJPROGRAMA) "
                   "VALUES ('12', 'Doze', '1', '0003')",
                   "INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJNOME, PRJTIPO, PRJPROGRAMA) "
                   "VALUES ('0012', 'Doze de novo', '1', '0004')",
               });
}

// Appropriations 1 and 2 of one classification and nature (elements differ
// after the sixth digit), 3 of another; sources "1" and "001" of 1 and 2 are
// one source. Decrees of March 2017 (10, and 13 numbered like 10), of March
// 2016 without its law row (11) and of April (12), with their details.
void dotacoesDoFixture(Ambiente &a)
{
    // Appropriations 1 and 2 share the element digits 339030, and their sources "1" and "001"
    // count as one, so their amounts belong together: 1000 + 250.5 = 1250.5. The 10 of source "2"
    // on appropriation 1 stays apart. Details 1 and 2 repeat the same decree, appropriation and
    // source, which gives the update a duplicate key. Decree 11 names law 99, which leisDoFixture
    // does not insert.
    executa(a, {
                   "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
                   "DOTCODPROGRAMA, DOTCODTIPO, DOTELEMENTO, DOTNUMIDENT) "
                   "VALUES (1, '02', '01', '12', '361', '0012', '2', '33903000', '2001')",
                   "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
                   "DOTCODPROGRAMA, DOTCODTIPO, DOTELEMENTO, DOTNUMIDENT) "
                   "VALUES (2, '02', '01', '12', '361', '0012', '2', '33903099', '2001')",
                   "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
                   "DOTCODPROGRAMA, DOTCODTIPO, DOTELEMENTO, DOTNUMIDENT) "
                   "VALUES (3, '03', '01', '04', '122', '0002', '1', '31901100', '1001')",
                   "INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE, DPFVALOR) VALUES (1, 1, '1', 1000)",
                   "INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE, DPFVALOR) VALUES (2, 2, '001', 250.5)",
                   "INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE, DPFVALOR) VALUES (3, 3, '1.500', 300)",
                   "INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE, DPFVALOR) VALUES (4, 1, '2', 10)",
                   "INSERT INTO CREDITOADICIONAL (CRACOD, CRADATADECRETO, CRANUMERODECRETO, CRALEI) "
                   "VALUES (10, '2017-03-10', 'Dec. 15/2017', 2)",
                   "INSERT INTO CREDITOADICIONAL (CRACOD, CRADATADECRETO, CRANUMERODECRETO, CRALEI) "
                   "VALUES (11, '2016-03-25', '7', 99)",
                   "INSERT INTO CREDITOADICIONAL (CRACOD, CRADATADECRETO, CRANUMERODECRETO, CRALEI) "
                   "VALUES (12, '2017-04-02', '20', 2)",
                   "INSERT INTO CREDITOADICIONAL (CRACOD, CRADATADECRETO, CRANUMERODECRETO, CRALEI) "
                   "VALUES (13, '2017-03-31', '15/2017', 3)",
                   "INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADDOTACAO, CADTIPO, CADVALOR, "
                   "CADSUPERAVIT, CADEXCESSO, CADCREDITO, CADANULACAO, CADFONTERECURSO) "
                   "VALUES (1, 10, 1, 'S', 150, 0, 100, 50, 0, '1')",
                   "INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADDOTACAO, CADTIPO, CADVALOR, "
                   "CADSUPERAVIT, CADEXCESSO, CADCREDITO, CADANULACAO, CADFONTERECURSO) "
                   "VALUES (2, 10, 1, 'S', 30, 0, 100, 0, 0, '1')",
                   "INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADDOTACAO, CADTIPO, CADVALOR, "
                   "CADSUPERAVIT, CADEXCESSO, CADCREDITO, CADANULACAO, CADFONTERECURSO) "
                   "VALUES (3, 10, 3, 'S', 0, 0, 0, 0, 0, '1.500')",
                   "INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADDOTACAO, CADTIPO, CADVALOR, "
                   "CADSUPERAVIT, CADEXCESSO, CADCREDITO, CADANULACAO, CADFONTERECURSO) "
                   "VALUES (4, 11, 3, 'A', 75.25, 0, 0, 0, 0, '2')",
                   "INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADDOTACAO, CADTIPO, CADVALOR, "
                   "CADSUPERAVIT, CADEXCESSO, CADCREDITO, CADANULACAO, CADFONTERECURSO) "
                   "VALUES (5, 12, 1, 'X', 10, 10, 0, 0, 0, '1')",
                   "INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADDOTACAO, CADTIPO, CADVALOR, "
                   "CADSUPERAVIT, CADEXCESSO, CADCREDITO, CADANULACAO, CADFONTERECURSO) "
                   "VALUES (6, 13, 1, 'X', 40, 0, 0, 0, 40, '1')",
               });
}

// Revenue natures: one whole, one whose chart account has no court code and
// which has no court code itself, one without chart account; four forecast
// rows (two of one nature, a deduction, one of a unit missing from the
// registry); three sources (a court code of 3, none, and 0).
void receitasDoFixture(Ambiente &a)
{
    // Forecast rows 1 and 3 share nature 111202001 but differ in unit, so the nature comes up
    // twice for the relationship file. Row 2 names the unregistered unit 0999, row 4 has no unit
    // at all, and unit 0301 carries the non-numeric court number "AB". Each of these must pass
    // through the forecast file without a finding of its own.
    executa(a, {
                   "INSERT INTO NBCASP_PCASP (CODIGO, TITULO, CODIGOTCEPE) VALUES ('621200000', 'Receita', '12345')",
                   "INSERT INTO NBCASP_PCASP (CODIGO, TITULO, CODIGOTCEPE) VALUES ('621300000', 'FPM', NULL)",
                   "INSERT INTO NATUREZARECEITA (NATCOD, NATNOME, NATCOD_TCEPE, NATPCASP) "
                   "VALUES ('111202001', 'Imposto Predial e Territorial Urbano', '1112020000', '621200000')",
                   "INSERT INTO NATUREZARECEITA (NATCOD, NATNOME, NATCOD_TCEPE, NATPCASP) "
                   "VALUES ('172101020', 'Cota-Parte do FPM', NULL, '621300000')",
                   "INSERT INTO NATUREZARECEITA (NATCOD, NATNOME, NATCOD_TCEPE, NATPCASP) "
                   "VALUES ('199900000000', 'Outras Receitas', '1999', NULL)",
                   "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, UNDCODORGAOTCMPA) "
                   "VALUES ('02', '01', '0201', 'Educação', '123456789')",
                   "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, UNDCODORGAOTCMPA) "
                   "VALUES ('03', '01', '0301', 'Gabinete', 'AB')",
                   "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO, ORCORGAOUNIDADE) "
                   "VALUES (1, '111202001', 5000, '0201')",
                   "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO, ORCORGAOUNIDADE) "
                   "VALUES (2, '172101020', -1000, '0999')",
                   "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO, ORCORGAOUNIDADE) "
                   "VALUES (3, '111202001', 20, '0301')",
                   "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO, ORCORGAOUNIDADE) "
                   "VALUES (4, '199900000000', 0, NULL)",
                   "INSERT INTO FONTERECURSO (FONCOD, FONNOME, FONCODIGOTCEPE) "
                   "VALUES ('1.001', 'Recursos Ordinários', '3')",
                   "INSERT INTO FONTERECURSO (FONCOD, FONNOME, FONCODIGOTCEPE) VALUES ('0002', "
                   "'Transferências do Fundo de Manutenção e Desenvolvimento da Educação Básica', NULL)",
                   "INSERT INTO FONTERECURSO (FONCOD, FONNOME, FONCODIGOTCEPE) VALUES ('15', 'Saúde', '0')",
               });
}

// Writes the types in the order given. That order decides the sequence of the findings and the
// final value of ctx.ArquivosGerados, so callers must list the types as their expectations assume.
// Nothing staged is cleared first.
void escreve(Ambiente &a, std::initializer_list<const TipoSagres *> tipos)
{
    // The list holds pointers because an initializer_list cannot hold references; each one points
    // at the object its Tipo...Sagres() function returns.
    for (const TipoSagres *tipo : tipos)
        EscreveTipoSagres(a.db(), a.ctx, *tipo);
}

// Full path of an output file, for checks of existence or size where reading the content would not
// tell an empty file from an absent one.
QString arquivoDe(const Ambiente &a, const QString &nome)
{
    // The month is taken from the context at the time of the call, so MesAno must be set before:
    // with "002017", "NormaAtualizacao.txt" becomes
    // ".../importar/123456002017NormaAtualizacao.txt".
    return a.pasta() + u"/123456"_s + a.ctx.MesAno + nome;
}

}

// Removes one required kind of law per pass and plants staged rows and an old output file
// beforehand. If the check of the laws came after the clearing, those planted items would be gone
// when the run stops.
TEST(SagresOrcamento, AMissingLawStopsTheRunBeforeAnythingIsCleared)
{
    struct Caso {
        const char *tipo;
        // Compared as a whole with the text shown to the user, including the space at its end.
        const char *mensagem;
    };
    for (const Caso &c : std::initializer_list<Caso>{
             {"1", "Falta Informar Dados da Lei Orçamentária Anual-LOA. "},
             {"8", "Falta Informar Dados da Lei de Diretizes Orçamentária-LDO. "},
             {"7", "Falta Informar Dados do Plano Plurianual-PPA. "},
         }) {
        // A new environment per pass keeps the prompt's recorded texts, the findings and the
        // deleted law of one case out of the next.
        Ambiente a;
        leisDoFixture(a);
        // For type 1 this removes both annual laws, codes 2 and 4; if either were left, the
        // requirement would still be met.
        a.sql(u"DELETE FROM LEIMUNICIPAL WHERE LEITIPO = '%1'"_s.arg(QString::fromLatin1(c.tipo)));
        // One staged row of the run's own month, and below it one of the following month in
        // another table; both have to survive the stopped run.
        a.sql(u"INSERT INTO SGR_EMPENHO_ESTORNO (ESTE_ANO, ESTE_UROC, ESTE_NUMERO_EMPENHO, ESTE_NUMERO, MESANO) "
              "VALUES ('2017', '1', '1', '1', '032017')"_s);
        a.sql(u"INSERT INTO SGR_ORC (ORC_VIGENCIA, MESANO) VALUES ('2017', '042017')"_s);
        // Uses the very name the run would give its laws file, so a file created or emptied too
        // early would lose the text "anterior".
        a.root.write(u"sagres/sagres2017/123456/importar/123456032017Orcamento.txt"_s, "anterior");
        int relatorios = 0;
        // The callback only counts its calls, and a stopped run must not reach it: the count is
        // expected to stay 0.
        EXPECT_EQ(GeraSagres(a.db(), a.ctx, [&] { ++relatorios; }), FimSagres::Interrompida) << c.tipo;
        // The list must hold exactly one text, so a second message after the first missing law
        // would fail as well.
        EXPECT_EQ(a.prompt.texts(), QStringList{QString::fromUtf8(c.mensagem)}) << c.tipo;
        EXPECT_EQ(relatorios, 0) << c.tipo;
        EXPECT_EQ(a.conta(u"SELECT COUNT(*) FROM SGR_EMPENHO_ESTORNO"_s), 1) << c.tipo;
        EXPECT_EQ(a.conta(u"SELECT COUNT(*) FROM SGR_ORC"_s), 1) << c.tipo;
        EXPECT_EQ(a.arquivo(u"123456032017Orcamento.txt"_s), QByteArray("anterior")) << c.tipo;
        EXPECT_TRUE(a.achados().isEmpty()) << c.tipo;
    }
}

// Covers the requirement check and the file of the same type: with all three kinds of law present
// there is no message, and one line is written although there are two annual laws.
TEST(SagresOrcamento, TheLawsFileIsOneLineOfTheFirstLawOfEachType)
{
    Ambiente a;
    leisDoFixture(a);
    // A null and an empty QString compare equal, so either one counts as "nothing missing".
    EXPECT_EQ(TipoOrcamentoSagres().requisito(a.db(), a.ctx), QString());
    // Starts at a value no progress report would have, so a callback that is never called fails
    // the check for 100 below.
    int barra = -1;
    a.ctx.mostraProgressoTabela = [&](int valor) { barra = valor; };
    escreve(a, {&TipoOrcamentoSagres()});
    EXPECT_EQ(a.arquivo(u"123456032017Orcamento.txt"_s), esperado(u"orcamento/123456032017Orcamento.txt"_s));
    EXPECT_EQ(barra, 100);
    EXPECT_TRUE(a.achados().isEmpty());
}

// Writes the three registers in one go, so their findings can be compared as a single list in the
// order units, programmes, actions.
TEST(SagresOrcamento, TheRegistersByteForByteWithTheirFindings)
{
    Ambiente a;
    unidadesDoFixture(a);
    programasDoFixture(a);
    escreve(a, {&TipoUnidadeOrcamentariaSagres(), &TipoProgramasSagres(), &TipoAcaoSagres()});
    for (const char *nome : {"UnidadeOrcamentaria.txt", "Programas.txt", "Acao.txt"})
        EXPECT_EQ(a.arquivo(u"123456032017"_s + QString::fromLatin1(nome)),
                  esperado(u"orcamento/123456032017"_s + QString::fromLatin1(nome)))
            << nome;
    // One finding per register. Unit 0301 has no court number, so the column before its code is
    // empty. Programme 12345 has five digits. Action "0012" repeats "12", and the warning carries
    // 0004, the programme of the second row. The programme with an empty code and the action
    // without a name log nothing.
    EXPECT_EQ(a.achados(), (QStringList{
        u"Erro|U. Orc.||Unidade TCE|Falta informar número da unidade jurisdicionada TCE||0301"_s,
        u"Erro|Programs|Programas|Num programa|Número inválido para um Programa de Gonerno|12345|12345"_s,
        u"Aviso|Gestor|Gestor||Registro já Existe no Banco|0004|0004"_s,
    }));
}

// Follows the appropriations from their sources to the summed lines, then the decrees of March
// over them. The findings list has a single entry, so the repeated detail key of decree 10 must be
// skipped silently.
TEST(SagresOrcamento, AppropriationsSumPerClassificationAndTheMonthsDecreesUpdateThem)
{
    Ambiente a;
    leisDoFixture(a);
    dotacoesDoFixture(a);
    // A starting value that tells a reset from plain counting: three files counted on from 7 would
    // give 10, while the check below expects 1.
    a.ctx.ArquivosGerados = 7;
    escreve(a, {&TipoDotacaoSagres(), &TipoAtualizacaoOrcamentariaSagres(), &TipoNormaAtualizacaoSagres()});
    for (const char *nome : {"Dotacao.txt", "AtualizacaoOrcamentaria.txt", "NormaAtualizacao.txt"})
        EXPECT_EQ(a.arquivo(u"123456032017"_s + QString::fromLatin1(nome)),
                  esperado(u"orcamento/123456032017"_s + QString::fromLatin1(nome)))
            << nome;
    // The decree numbered like another warns; the update's second detail of a key adds nothing.
    EXPECT_EQ(a.achados(), QStringList{u"Aviso|Gestor|Gestor||Registro já Existe no Banco|45|45"_s});
    // The decrees' file counts from one again.
    EXPECT_EQ(a.ctx.ArquivosGerados, 1);
    // Appropriations 1 and 2 must end in one staged row. Its key starts with the exercise 2017 and
    // unit 0000000201 and ends in 339030, the six element digits the two have in common.
    EXPECT_EQ(a.conta(u"SELECT COUNT(*) FROM SGR_DOTACAO WHERE DOT_CLASS = '20170000000201123610012002001200000133903"
                      "0' AND MESANO = '032017'"_s),
              1);
}

// Competence 0 stands for no month: the appropriations come out as in March, and no decree falls
// into the period, so the two update files have no content.
TEST(SagresOrcamento, LoaWritesTheAppropriationsAndEmptyUpdateFiles)
{
    Ambiente a;
    leisDoFixture(a);
    dotacoesDoFixture(a);
    // Competencia and MesAno describe the same period and have to be changed together; MesAno also
    // goes into the file names.
    a.ctx.Competencia = 0;
    a.ctx.MesAno = u"002017"_s;
    escreve(a, {&TipoDotacaoSagres(), &TipoAtualizacaoOrcamentariaSagres(), &TipoNormaAtualizacaoSagres()});
    // The expected file is March's own, which holds the appropriations to the same bytes whatever
    // the competence is.
    EXPECT_EQ(a.arquivo(u"123456002017Dotacao.txt"_s), esperado(u"orcamento/123456032017Dotacao.txt"_s));
    for (const char *nome : {"AtualizacaoOrcamentaria.txt", "NormaAtualizacao.txt"}) {
        // The files must be created even without lines, so existence is checked apart from the
        // size.
        EXPECT_TRUE(QFile::exists(arquivoDe(a, QString::fromLatin1(nome)))) << nome;
        EXPECT_EQ(QFileInfo(arquivoDe(a, QString::fromLatin1(nome))).size(), 0) << nome;
    }
}

// Runs the three revenue types for entity type 1, the case in which the relationship file has
// content.
TEST(SagresOrcamento, TheRevenueFilesAndTheirFindings)
{
    Ambiente a;
    receitasDoFixture(a);
    a.ctx.TipoEntidade = 1;
    escreve(a, {&TipoRelacionamentoReceitaSagres(), &TipoPrevisaoReceitaSagres(), &TipoRelacionamentoFonteSagres()});
    for (const char *nome :
         {"RelacionamentoReceitaOrcamentaria.txt", "PrevisaoReceita.txt", "RelacionamentoFonteRecurso.txt"})
        EXPECT_EQ(a.arquivo(u"123456032017"_s + QString::fromLatin1(nome)),
                  esperado(u"orcamento/123456032017"_s + QString::fromLatin1(nome)))
            << nome;
    // The first four findings follow the forecast rows by code. Row 1 is whole and logs nothing.
    // Row 2 lacks both the court code and a linked chart account, so it logs two. Row 3 repeats
    // the nature of row 1 and only warns. Row 4 has no chart account, hence the empty column. The
    // last two are the sources without a court code and with code 0; source 1.001 with code 3
    // passes.
    EXPECT_EQ(a.achados(), (QStringList{
        u"Erro|Natureza Receita|CONTA_TCEPE|Conta TCEPE|Conta não vinculada À tabela TCE ou inxestente||172101020"_s,
        u"Erro|Natureza Receita|PCASP|Conta PCASP|Conta não vinculada ao PCASP ou inxestente|621300000|172101020"_s,
        u"Aviso|Conta Extra|Contas||Registro já Existe no Banco|111202001|111202001"_s,
        u"Erro|Natureza Receita|PCASP|Conta PCASP|Conta não vinculada ao PCASP ou inxestente||199900000000"_s,
        u"Erro|Fonte de Recurso|Fonte TCE|Código TCE|Código TCE inválido||0002"_s,
        u"Erro|Fonte de Recurso|Fonte TCE|Código TCE|Código TCE inválido|0|15"_s,
    }));
}

// Same source rows as the previous test with only TipoEntidade changed to 2, so the difference in
// the relationship file comes from the entity type alone. The other two files are held to the same
// expected bytes.
TEST(SagresOrcamento, ACamaraGetsAnEmptyRelationshipFileAndTheFullOthers)
{
    Ambiente a;
    receitasDoFixture(a);
    a.ctx.TipoEntidade = 2;
    escreve(a, {&TipoRelacionamentoReceitaSagres(), &TipoPrevisaoReceitaSagres(), &TipoRelacionamentoFonteSagres()});
    EXPECT_TRUE(QFile::exists(arquivoDe(a, u"RelacionamentoReceitaOrcamentaria.txt"_s)));
    EXPECT_EQ(a.arquivo(u"123456032017RelacionamentoReceitaOrcamentaria.txt"_s), QByteArray());
    for (const char *nome : {"PrevisaoReceita.txt", "RelacionamentoFonteRecurso.txt"})
        EXPECT_EQ(a.arquivo(u"123456032017"_s + QString::fromLatin1(nome)),
                  esperado(u"orcamento/123456032017"_s + QString::fromLatin1(nome)))
            << nome;
}

// Makes two full runs on one database. The second starts with the rows and files the first one
// left, so leftovers that doubled a sum or a line would show as a difference.
TEST(SagresOrcamento, TheRunWritesEveryBudgetFileAndARerunTheSameBytes)
{
    Ambiente a;
    leisDoFixture(a);
    unidadesDoFixture(a);
    dotacoesDoFixture(a);
    a.ctx.TipoEntidade = 1;
    // These five have source rows from the fixtures above and can be compared by content.
    const QStringList nomes{u"Orcamento.txt"_s, u"UnidadeOrcamentaria.txt"_s, u"Dotacao.txt"_s,
                            u"AtualizacaoOrcamentaria.txt"_s, u"NormaAtualizacao.txt"_s};
    QList<QByteArray> primeira;
    for (int vez = 0; vez < 2; ++vez) {
        GeraSagres(a.db(), a.ctx, [] {});
        QList<QByteArray> arquivos;
        // Read inside the loop, before the next run overwrites the files.
        for (const QString &nome : nomes)
            arquivos << a.arquivo(u"123456032017"_s + nome);
        if (vez == 0)
            primeira = arquivos;
        else
            EXPECT_EQ(arquivos, primeira);
    }
    // Only the first run is compared with the hand-written files; the second has already been
    // found equal to it.
    for (int i = 0; i < nomes.size(); ++i)
        EXPECT_EQ(primeira[i], esperado(u"orcamento/123456032017"_s + nomes[i])) << nomes[i].toStdString();
    // No programmes, actions or revenues were inserted, so for these files the test asks only that
    // the run creates them.
    for (const char *nome : {"Programas.txt", "Acao.txt", "RelacionamentoReceitaOrcamentaria.txt",
                             "PrevisaoReceita.txt", "RelacionamentoFonteRecurso.txt"})
        EXPECT_TRUE(QFile::exists(arquivoDe(a, QString::fromLatin1(nome)))) << nome;
}
