/*
 * Builds the seven budget record files of one year from the organ, unit, revenue, allocation,
 * programme and project tables. GeraOrcamento2009Sim runs one object whose executa checks for a
 * locked month, clears the budget competence and then calls seven steps in a fixed order. A step
 * validates source rows, stores them in its SIM_ table, and hands its lines to salva, which writes
 * the file and its row in SIM_ARQUIVOS. Later steps look up organs and units that earlier ones
 * stored, so the order matters. The steps share one count of findings: from the first finding on
 * no further file is written, while checking and storing go on to the end.
 */
#include "SimOrcamentoAnual.h"

#include "SimOrcamentoAnualInterno.h"

#include "platform/Text.h"
#include "platform/Documents.h"
#include "platform/AvisosBanco.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"
#include "sim/core/EscritorRegistroSim.h"
#include "sim/core/SimArquivos.h"
#include "sim/history/LimpaCompetencia.h"

#include <QDate>
#include <QDir>
#include <QScopeGuard>

using orcamento_anual::apagaTabelas;
using orcamento_anual::Confirmacao;

// --- The 2009 submission -------------------------------------------------------

namespace {

// Turns a braced list of name and value pairs into named query parameters, keeping their order.
// Names are given without the colon that the SQL puts before them, so {"O", codigo} fills :O.
platform::Params parametros(std::initializer_list<std::pair<const char *, QVariant>> l)
{
    platform::Params p;
    for (const auto &[nome, valor] : l)
        p.emplace_back(QString::fromLatin1(nome), valor);
    return p;
}

// Wraps the amount as a Currency inside the QVariant, so it reaches the parameter list without a
// detour through a floating-point number.
QVariant dinheiro(const Currency &c)
{
    return QVariant::fromValue(c);
}

// One run of the submission. The context, database and links are held by reference and must
// outlive the object; the count of findings and the two totals belong to the run and start at
// zero.
class Orcamento2009Sim {
public:
    Orcamento2009Sim(SimContexto &ctx, platform::Database &db, const LigacoesOrcamentoSim &ligacoes)
        : m_ctx(ctx), m_db(db), m_ligacoes(ligacoes)
    {
    }

    void executa(bool simOrcamento);

private:
    QString ano() const { return m_ctx.anoCompetencia(); }
    // The year followed by "00", so 2009 gives "200900". It goes into the record lines, the
    // exercise columns and the file names.
    QString exercicio() const { return ano() + QStringLiteral("00"); }
    // The competence of the budget itself: "00" stands where a month would, so 2009 gives
    // "002009". Rows stored under it stay distinguishable from those of the monthly competences.
    QString competencia() const { return QStringLiteral("00") + ano(); }

    // The line's kind, municipality and exercise.
    LinhaRegistroSim linha(const char *codigo) const
    {
        // Steps append their fields to this start, so their order of calls is the field order of
        // the record. The exercise goes in through bruto, unlike the municipality, which is a text
        // field.
        LinhaRegistroSim l{QString::fromLatin1(codigo)};
        l.texto(m_ctx.CodigoMunicipio).bruto(exercicio());
        return l;
    }
    void etapa(int passo, const QString &titulo)
    {
        m_ctx.etapa(titulo, QString::number(passo) + QStringLiteral("/7"));
        m_ctx.eventos();
    }
    // Integer division gives 14 after step 1, 42 after step 3 and exactly 100 after step 7. The
    // callback is optional, so a caller without a progress bar can leave it unset.
    void fimDeEtapa(int passo)
    {
        if (m_ctx.mostraProgressoGeral)
            m_ctx.mostraProgressoGeral(passo * 100 / 7);
    }
    // A registry finding: counted, then its row.
    void achado(const char *tabela, const char *relacao, int campo, int linha, const QString &erro,
                const QString &ocorrencia1, const QString &ocorrencia2)
    {
        // Counted before the insert, so a finding whose row the database refuses still holds back
        // the files. The programme step, which catches that refusal, relies on this order.
        ++m_achados;
        InsereErroSim(m_db, QVariant(), QString::fromLatin1(tabela), QString::fromLatin1(relacao),
                      QString::number(campo), erro, ocorrencia1, ocorrencia2, linha);
    }
    // After an item: the error window at once when it produced findings.
    void mostraAchadosDoItem(int antes)
    {
        // The caller passes the count it took before checking the item, so older findings do not
        // open the window again. Steps that do not call this, such as revenue and programmes,
        // leave their findings to the report at the end of the run.
        if (m_achados > antes && m_ligacoes.abreErrosDoItem)
            m_ligacoes.abreErrosDoItem();
    }
    // Looks in the table that unidades fills, not in the source table, so it gives a useful answer
    // only once that step has run. Competence is not part of the search.
    bool unidadeRegistrada(const QString &orgao, const QString &unidade)
    {
        return m_db.exists(QStringLiteral("SELECT 1 FROM SIM_UO104 WHERE UO_CODIGO_ORGAO = :O AND "
                                          "UO_CODIGO_UNIDADE = :U"),
                           parametros({{"O", orgao}, {"U", unidade}}));
    }
    // The step's file and register row, while no finding was counted.
    void salva(const char *prefixo, const char *extensao, const char *nome, const platform::AnsiLines &linhas,
               const Currency &somatorio = {})
    {
        // The count covers the whole run, not the current step. A finding in step 2 leaves the
        // file of step 1 on disk with its register row, and steps 2 to 7 write neither.
        if (m_achados > 0)
            return;
        // Prefix, exercise and extension make the name: "OR" and "BAS" in 2009 give OR200900.BAS.
        const QString arquivo = QString::fromLatin1(prefixo) + exercicio() + u'.' + QString::fromLatin1(extensao);
        platform::writeAnsiFile(QDir(m_ctx.PastaSaida).filePath(arquivo), linhas);
        // The row is added after the file was written, so a write that throws leaves no register
        // entry. MESANO takes the budget competence, the value by which executa later recognises
        // an earlier generation.
        m_db.exec(QStringLiteral("INSERT INTO SIM_ARQUIVOS (LINHAS, ARQUIVO, NOME, SOMATORIO, MESANO) "
                                 "VALUES (:LINHAS, :ARQUIVO, :NOME, :SOMATORIO, :MESANO)"),
                  parametros({{"LINHAS", QString::number(linhas.size())},
                              {"ARQUIVO", arquivo},
                              {"NOME", QString::fromLatin1(nome)},
                              {"SOMATORIO", SomatorioSim(somatorio)},
                              {"MESANO", competencia()}}));
    }
    // The same fixed expense goes with the 202, 203 and 204 files, since all three break down the
    // same allocations. Other entity types register zero; executa does not even compute the totals
    // for them.
    Currency totalDoTipo1() const { return m_ctx.TipoEntidadeSim == 1 ? m_despesa : Currency(); }

    void orgaos();
    void unidades();
    void receita();
    void despesaCategoria();
    void programas();
    void projetos();
    void elementos();

    SimContexto &m_ctx;
    platform::Database &m_db;
    const LigacoesOrcamentoSim &m_ligacoes;
    // Grows through all seven steps and is reset only before the first. Its value decides whether
    // files are written and how the run ends.
    int m_achados = 0;
    // Sums over the whole source tables, read once before the steps, rather than sums of the lines
    // written.
    Currency m_receita, m_despesa;
};

// Step 1 fills SIM_OR103, which the unit step searches. A failed check does not drop the organ:
// its line and row are still made, so one bad address does not also produce "organ not found"
// findings for its units.
void Orcamento2009Sim::orgaos()
{
    etapa(1, QStringLiteral("Órgãos Municipais"));
    platform::AnsiLines linhas;
    // Starts as six empty strings, so the 'AA' row below can still be built when ORGAO has no
    // rows.
    QStringList ultimo(6);   // CNPJ, address, CEP, phone, fax and e-mail of the last organ read
    auto q = m_db.query(QStringLiteral("SELECT ORGCODIGO, ORGTIPOUNIDADEADM, ORGNOME, ORGCNPJ, ORGENDERECO, ORGCEP, "
                                       "ORGFONE, ORGFAX, ORGEMAIL FROM ORGAO ORDER BY ORGCODIGO"));
    q.exec();
    while (q.next()) {
        const QString codigo = q.text("ORGCODIGO"), cnpj = q.text("ORGCNPJ"), endereco = q.text("ORGENDERECO"),
                      cep = q.text("ORGCEP"), fone = q.text("ORGFONE"), fax = q.text("ORGFAX"),
                      email = q.text("ORGEMAIL");
        // Taken before the check for stored organs, so skipped ones count too. After the loop it
        // holds the data of the organ with the highest code, because the query sorts by ORGCODIGO.
        ultimo = {cnpj, endereco, cep, fone, fax, email};
        // An organ already in the table, under whatever competence, gets no checks, no line and no
        // second row.
        if (m_db.exists(QStringLiteral("SELECT 1 FROM SIM_OR103 WHERE OR_CODIGO_ORGAO = :O"),
                        parametros({{"O", codigo}})))
            continue;
        const int antes = m_achados;
        const int n = static_cast<int>(linhas.size());
        // Spaces at the ends do not count towards the minimum: nine characters padded to twelve
        // still give a finding. The untrimmed text goes into the finding and the line.
        if (endereco.trimmed().size() < 10)
            achado("103", "103", 10, n, QStringLiteral("Endereço - Campo com tamanho menor do que o tamanho mínimo"),
                   endereco, codigo);
        if (cep.trimmed().size() < 8)
            achado("103", "103", 10, n, QStringLiteral("CEP - Campo com tamanho menor do que o tamanho mínimo"), cep,
                   codigo);
        if (!cgc(cnpj))
            achado("103", "103", 10, n, QStringLiteral("CNPJ - Campo Inválido"), cnpj, codigo);
        linhas << linha("103")
                      .texto(codigo)
                      .texto(q.text("ORGTIPOUNIDADEADM"))
                      .texto(q.text("ORGNOME"))
                      .texto(cnpj)
                      .texto(endereco)
                      .texto(cep)
                      .texto(u'0' + fone)
                      .texto(u'0' + fax)
                      .texto(email);
        m_db.exec(QStringLiteral("INSERT INTO SIM_OR103 (OR_TIPO_DOCUMENTO, OR_CODIGO_ORGAO, OR_CODIGO_MUNICIPIO, "
                                 "OR_EXERCICIO, OR_TIPO_UNIDADE, OR_NOME, OR_CNPJ, OR_ENDERECO, OR_CEP, OR_FONE, "
                                 "OR_FAX, OR_EMAIL, OR_COMPETENCIA) VALUES ('103', :O, :M, :E, :T, :N, :CNPJ, :END, "
                                 ":CEP, :FONE, :FAX, :EMAIL, :C)"),
                  parametros({{"O", codigo},
                              {"M", m_ctx.CodigoMunicipio},
                              {"E", exercicio()},
                              {"T", q.text("ORGTIPOUNIDADEADM")},
                              {"N", q.text("ORGNOME")},
                              {"CNPJ", cnpj},
                              {"END", endereco},
                              {"CEP", cep},
                              {"FONE", fone.left(11)},
                              {"FAX", fax},
                              {"EMAIL", email},
                              {"C", competencia()}}));
        mostraAchadosDoItem(antes);
    }
    // 'AA' is a general organ for the town hall itself, with the contact data of the last organ
    // read. It is only stored, never added to linhas, so the file does not list it; the units step
    // adds the matching AA/AA unit.
    if (!m_db.exists(QStringLiteral("SELECT 1 FROM SIM_OR103 WHERE OR_CODIGO_ORGAO = 'AA'")))
        m_db.exec(QStringLiteral("INSERT INTO SIM_OR103 (OR_TIPO_DOCUMENTO, OR_CODIGO_ORGAO, OR_CODIGO_MUNICIPIO, "
                                 "OR_EXERCICIO, OR_TIPO_UNIDADE, OR_NOME, OR_CNPJ, OR_ENDERECO, OR_CEP, OR_FONE, "
                                 "OR_FAX, OR_EMAIL, OR_COMPETENCIA) VALUES ('103', 'AA', :M, :E, '00', "
                                 "'Prefeitura Municipal', :CNPJ, :END, :CEP, :FONE, :FAX, :EMAIL, :C)"),
                  parametros({{"M", m_ctx.CodigoMunicipio},
                              {"E", exercicio()},
                              {"CNPJ", ultimo[0]},
                              {"END", ultimo[1]},
                              {"CEP", ultimo[2]},
                              {"FONE", ultimo[3].left(11)},
                              {"FAX", ultimo[4]},
                              {"EMAIL", ultimo[5]},
                              {"C", competencia()}}));
    salva("OR", "BAS", "ORGAOS", linhas);
    fimDeEtapa(1);
}

// Step 2 fills SIM_UO104, against which revenue, expense, projects and elements check their organ
// and unit. It must follow orgaos, because each new unit's organ is looked up in SIM_OR103.
void Orcamento2009Sim::unidades()
{
    etapa(2, QStringLiteral("Unidades Orçamentárias"));
    platform::AnsiLines linhas;
    QString ultimoTipoAdm;
    auto q = m_db.query(QStringLiteral("SELECT UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, UNDTIPOUNIDADEADM, "
                                       "UNDTIPOADM FROM UNIDADEORCAMENTARIA ORDER BY UNDCODORGAO, UNDCODIGO"));
    q.exec();
    while (q.next()) {
        const QString orgao = q.text("UNDCODORGAO"), codigo = q.text("UNDCODIGO"), unificado = q.text("UNDUNIFICADO"),
                      nome = q.text("UNDNOME"), tipoAdm = q.text("UNDTIPOADM");
        // Remembered for skipped units too, since the AA/AA row below takes the administration
        // type of the last unit read.
        ultimoTipoAdm = tipoAdm;
        if (unidadeRegistrada(orgao, codigo))
            continue;
        const int antes = m_achados;
        const int n = static_cast<int>(linhas.size());
        if (!m_db.exists(QStringLiteral("SELECT 1 FROM SIM_OR103 WHERE OR_CODIGO_ORGAO = :O"),
                         parametros({{"O", orgao}})))
            achado("104", "103", 4, n, QStringLiteral("Órgao - Não localizado na tabela de Órgãos"), orgao, unificado);
        if (nome.trimmed().size() < 5)
            achado("104", "104", 10, n,
                   QStringLiteral("Nome da Unidade - Campo com tamanho menor do que o tamanho mínimo"), nome, unificado);
        linhas << linha("104")
                      .texto(orgao)
                      .texto(codigo)
                      .texto(q.text("UNDTIPOUNIDADEADM"))
                      .texto(nome)
                      .texto(q.integer("UNDTIPOADM") == 2 ? QStringLiteral("I") : QStringLiteral("D"));
        m_db.exec(QStringLiteral("INSERT INTO SIM_UO104 (UO_TIPO_DOCUMENTO, UO_CODIGO_ORGAO, UO_CODIGO_MUNICIPIO, "
                                 "UO_EXERCICIO, UO_TIPO_UNIDADE, UO_NOME, UO_CODIGO_UNIDADE, UO_TIPO_ADM, "
                                 "UO_COMPETENCIA) VALUES ('104', :O, :M, :E, :T, :N, :U, :ADM, :C)"),
                  parametros({{"O", orgao},
                              {"M", m_ctx.CodigoMunicipio},
                              {"E", exercicio()},
                              {"T", q.text("UNDTIPOUNIDADEADM")},
                              {"N", nome},
                              {"U", codigo},
                              {"ADM", tipoAdm},
                              {"C", competencia()}}));
        mostraAchadosDoItem(antes);
    }
    // Revenue of units with type '00' is moved to this AA/AA unit, so it has to exist in the
    // register. Like organ 'AA' it is stored without a line in the file.
    if (!unidadeRegistrada(QStringLiteral("AA"), QStringLiteral("AA")))
        m_db.exec(QStringLiteral("INSERT INTO SIM_UO104 (UO_TIPO_DOCUMENTO, UO_CODIGO_ORGAO, UO_CODIGO_MUNICIPIO, "
                                 "UO_EXERCICIO, UO_TIPO_UNIDADE, UO_NOME, UO_CODIGO_UNIDADE, UO_TIPO_ADM, "
                                 "UO_COMPETENCIA) VALUES ('104', 'AA', :M, :E, '00', 'PREFEITURA MUNICIPAL', 'AA', "
                                 ":ADM, :C)"),
                  parametros({{"M", m_ctx.CodigoMunicipio},
                              {"E", exercicio()},
                              {"ADM", ultimoTipoAdm},
                              {"C", competencia()}}));
    salva("UO", "BAS", "UNIDADES ORCAMENTARIAS", linhas);
    fimDeEtapa(2);
}

// Step 3 writes one line per new revenue item with a forecast above zero. Its findings do not open
// the item window; they are counted and shown with the final report.
void Orcamento2009Sim::receita()
{
    etapa(3, QStringLiteral("Orçamento Receita"));
    platform::AnsiLines linhas;
    auto q = m_db.query(QStringLiteral("SELECT ORCORGAO, ORCUNIDADE, ORCORGAOUNIDADE, ORCNATUREZARECEITA, ORCNOME, "
                                       "ORCPREVISAO FROM ORCAMENTORECEITA WHERE ORCPREVISAO > 0 ORDER BY ORCCOD"));
    q.exec();
    while (q.next()) {
        // Not const, because a unit of type '00' has both codes replaced below before the line and
        // the row are made.
        QString orgao = q.text("ORCORGAO"), unidade = q.text("ORCUNIDADE");
        const QString natureza = q.text("ORCNATUREZARECEITA"), nome = q.text("ORCNOME");
        if (m_db.exists(QStringLiteral("SELECT 1 FROM SIM_RE201 WHERE RE_CODIGO_ORGAO = :O AND RE_CODIGO_UNIDADE = :U "
                                       "AND RE_CODIGO_RUBRICA = :R"),
                        parametros({{"O", orgao}, {"U", unidade}, {"R", natureza}})))
            continue;
        const int n = static_cast<int>(linhas.size());
        // An unregistered unit is a finding and keeps its own codes. A registered one of type '00'
        // is sent as the general unit: organ 02 with unit 01 becomes AA and AA in both the file
        // and SIM_RE201.
        if (!unidadeRegistrada(orgao, unidade))
            achado("201", "104", 5, n, QStringLiteral("Unidade - Não localizada na tabela de Unidades"),
                   q.text("ORCORGAOUNIDADE"), natureza);
        else if (m_db.exists(QStringLiteral("SELECT 1 FROM SIM_UO104 WHERE UO_CODIGO_ORGAO = :O AND "
                                            "UO_CODIGO_UNIDADE = :U AND UO_TIPO_UNIDADE = '00'"),
                             parametros({{"O", orgao}, {"U", unidade}})))
            orgao = unidade = QStringLiteral("AA");
        if (nome.trimmed().size() < 5)
            achado("201", "201", 7, n, QStringLiteral("Descrição - Campo com tamanho menor do que o tamanho mínimo"),
                   nome, natureza);
        const Currency previsao = q.money("ORCPREVISAO");
        linhas << linha("201").texto(orgao).texto(unidade).texto(natureza).texto(nome).valor(previsao);
        m_db.exec(QStringLiteral("INSERT INTO SIM_RE201 (RE_TIPO_DOCUMENTO, RE_CODIGO_MUNICIPIO, RE_EXERCICIO, "
                                 "RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA, RE_DESCRICAO, RE_PREVISAO, "
                                 "RE_COMPETENCIA) VALUES ('201', :M, :E, :O, :U, :R, :D, :V, :C)"),
                  parametros({{"M", m_ctx.CodigoMunicipio},
                              {"E", exercicio()},
                              {"O", orgao},
                              {"U", unidade},
                              {"R", natureza},
                              {"D", nome},
                              {"V", dinheiro(previsao)},
                              {"C", competencia()}}));
    }
    // The registered total is the forecast summed over the whole revenue table, and zero for
    // entity types other than 1.
    salva("RE", "ORC", "ORCAMENTO DE RECEITAS POR CATEGORIA ECONOMICA", linhas,
          m_ctx.TipoEntidadeSim == 1 ? m_receita : Currency());
    fimDeEtapa(3);
}

// Step 4 works in two passes: it first adds up the allocations in SIM_DE202 by organ, unit and
// element, then writes the file from the table. Several allocations of one element in a unit thus
// become a single line.
void Orcamento2009Sim::despesaCategoria()
{
    etapa(4, QStringLiteral("Despesa por Categoria Econômica"));
    // The inner join supplies the element's name; an allocation whose element has no row in
    // NATUREZADESPESA does not take part in this step.
    auto q = m_db.query(QStringLiteral("SELECT D.DOTCODORGAO, D.DOTCODUNIDADE, D.DOTELEMENTO, D.DOTVALOR, N.NATNOME "
                                       "FROM DOTACOES D JOIN NATUREZADESPESA N ON D.DOTELEMENTO = N.NATCOD "
                                       "WHERE D.DOTVALOR > 0 ORDER BY D.DOTCODORGAO, D.DOTCODUNIDADE, D.DOTELEMENTO"));
    q.exec();
    // Counts the allocations read, from 1, because the file's lines do not exist yet while
    // findings are made. The line number of a 202 finding is therefore a source position, not a
    // file position.
    int n = 0;
    while (q.next()) {
        ++n;
        const QString orgao = q.text("DOTCODORGAO"), unidade = q.text("DOTCODUNIDADE"),
                      elemento = q.text("DOTELEMENTO"), nome = q.text("NATNOME");
        if (!unidadeRegistrada(orgao, unidade))
            achado("202", "103", 5, n, QStringLiteral("Elemento - Não localizado na tabela de Unidades"),
                   orgao + unidade, elemento);
        if (nome.trimmed().size() < 5)
            achado("202", "202", 7, n, QStringLiteral("Descrição - Campo com tamanho menor do que o tamanho mínimo"),
                   nome, elemento);
        const auto chave = parametros({{"O", orgao},
                                       {"U", unidade},
                                       {"K", elemento},
                                       {"V", dinheiro(q.money("DOTVALOR"))},
                                       {"C", competencia()}});
        // Adds to the row if there is one and inserts when the update touched none. Allocations of
        // 100.00 and 50.00 with the same key insert 100.00, then raise it to 150.00. The budget
        // competence's rows must be gone before the step starts, or a second run would add the
        // same amounts again.
        if (m_db.exec(QStringLiteral("UPDATE SIM_DE202 SET DE_FIXADO = DE_FIXADO + :V WHERE DE_CODIGO_ORGAO = :O "
                                     "AND DE_CODIGO_UNIDADE = :U AND DE_CLASSIFICACAO = :K AND DE_COMPETENCIA = :C"),
                      chave) == 0)
            m_db.exec(QStringLiteral("INSERT INTO SIM_DE202 (DE_TIPO_DOCUMENTO, DE_CODIGO_MUNICIPIO, DE_EXERCICIO, "
                                     "DE_CODIGO_ORGAO, DE_CODIGO_UNIDADE, DE_CLASSIFICACAO, DE_ELEMENTO, DE_FIXADO, "
                                     "DE_COMPETENCIA) VALUES ('202', :M, :E, :O, :U, :K, :N, :V, :C)"),
                      parametros({{"M", m_ctx.CodigoMunicipio},
                                  {"E", exercicio()},
                                  {"O", orgao},
                                  {"U", unidade},
                                  {"K", elemento},
                                  {"N", nome},
                                  {"V", dinheiro(q.money("DOTVALOR"))},
                                  {"C", competencia()}}));
    }
    // Filled only after the loop, when each DE_FIXADO has its final sum; lines made while reading
    // would show partial amounts.
    platform::AnsiLines linhas;
    // Only the budget competence's rows: a monthly run's credits stay apart.
    auto h = m_db.query(QStringLiteral("SELECT DE_CODIGO_ORGAO, DE_CODIGO_UNIDADE, DE_CLASSIFICACAO, DE_ELEMENTO, "
                                       "DE_FIXADO FROM SIM_DE202 WHERE DE_COMPETENCIA = :C ORDER BY DE_CODIGO_ORGAO, "
                                       "DE_CODIGO_UNIDADE, DE_CLASSIFICACAO"));
    h.bind(QStringLiteral("C"), competencia()).exec();
    while (h.next())
        linhas << linha("202")
                      .texto(h.text("DE_CODIGO_ORGAO"))
                      .texto(h.text("DE_CODIGO_UNIDADE"))
                      .texto(h.text("DE_CLASSIFICACAO"))
                      .texto(h.text("DE_ELEMENTO"))
                      .valor(h.money("DE_FIXADO"));
    salva("DE", "ORC", "ORCAMENTO DE DESPESA POR CATEGORIA ECONOMICA", linhas, totalDoTipo1());
    fimDeEtapa(4);
}

// Step 5 sends each programme not yet in SIM_PG205. It needs no earlier step, and a name that is
// too short is reported without leaving the programme out.
void Orcamento2009Sim::programas()
{
    etapa(5, QStringLiteral("Programas de Governo "));
    platform::AnsiLines linhas;
    auto q = m_db.query(QStringLiteral("SELECT PROCODIGO, PRONOME FROM PROGRAMAS ORDER BY PROCODIGO"));
    q.exec();
    // Advanced for skipped programmes too, so the first one read is 101. Only the error log uses
    // it; the finding takes the position in the file.
    int lidos = 100;
    while (q.next()) {
        ++lidos;
        const QString codigo = q.text("PROCODIGO"), nome = q.text("PRONOME");
        if (m_db.exists(QStringLiteral("SELECT 1 FROM SIM_PG205 WHERE PG_CODIGO = :P"), parametros({{"P", codigo}})))
            continue;
        if (nome.trimmed().size() < 5) {
            // The one protected insert: a refusal other than the key's is logged.
            try {
                achado("205", "205", 5, static_cast<int>(linhas.size()),
                       QStringLiteral("Descrição - Campo com tamanho menor do que o tamanho mínimo"), nome, codigo);
            } catch (const DatabaseError &e) {
                // A message containing "PRIMARY" is taken as a repeated key and passed over; other
                // refusals go to the error log. In both cases the finding was already counted and
                // the programme's line and row still follow.
                if (!e.message().contains(QLatin1String("PRIMARY")))
                    GravaErroSim(m_ctx, m_db, OcorrenciaErro, QStringLiteral("Programas"), QStringLiteral("Programas"),
                                 QString(), e.message(), codigo, codigo, lidos);
            }
        }
        linhas << linha("205").texto(codigo).texto(nome);
        m_db.exec(QStringLiteral("INSERT INTO SIM_PG205 (PG_TIPO_DOCUMENTO, PG_CODIGO_MUNICIPIO, PG_EXERCICIO, "
                                 "PG_CODIGO, PG_NOME, PG_COMPETENCIA) VALUES ('205', :M, :E, :P, :N, :C)"),
                  parametros({{"M", m_ctx.CodigoMunicipio},
                              {"E", exercicio()},
                              {"P", codigo},
                              {"N", nome},
                              {"C", competencia()}}));
    }
    salva("PG", "ORC", "PROGRAMAS DE GOVERNO", linhas);
    fimDeEtapa(5);
}

// Step 6 sums the allocations per organ, unit, project type and project number in SIM_PA203 and
// then writes the file from there, in the same two passes as the expense step.
void Orcamento2009Sim::projetos()
{
    etapa(6, QStringLiteral("Despesa por Projetos e Atividade"));
    // Sorted by DOTREDUZIDO, which decides the allocation that creates a project's row. Its
    // function, subfunction, programme and subproject stay in the row; later allocations with the
    // same key only add their value.
    auto q = m_db.query(QStringLiteral(
        "SELECT D.DOTCODORGAO, D.DOTCODUNIDADE, D.DOTCODFUNCAO, D.DOTCODSUBFUNCAO, D.DOTCODPROGRAMA, D.DOTCODTIPO, "
        "D.DOTCODPROJETO, D.DOTCODSUBPROJETO, D.DOTNUMIDENT, D.DOTVALOR, P.PRJNOME, P.PRJOBJETO FROM DOTACOES D "
        "JOIN PROJETOSATIVIDADES P ON D.DOTNUMIDENT = P.PRJNUMIDENT WHERE D.DOTVALOR > 0 ORDER BY D.DOTREDUZIDO"));
    q.exec();
    int n = 0;
    while (q.next()) {
        ++n;
        const int antes = m_achados;
        const QString orgao = q.text("DOTCODORGAO"), unidade = q.text("DOTCODUNIDADE"), funcao = q.text("DOTCODFUNCAO"),
                      identificacao = q.text("DOTNUMIDENT"), nome = q.text("PRJNOME");
        if (!unidadeRegistrada(orgao, unidade))
            achado("203", "103", 5, n, QStringLiteral("PA - Não localizado na tabela de Unidades"), orgao + unidade,
                   identificacao);
        if (nome.trimmed().size() < 10)
            achado("203", "203", 13, n, QStringLiteral("Descrição - Campo com tamanho menor do que o tamanho mínimo"),
                   nome, identificacao);
        // Cut to 255 characters first and cleaned afterwards, so the length tested next is that of
        // the text really sent. An objective left with 12 characters is replaced by the project's
        // name.
        QString descricao = RemoveCaracteresInvalidos(q.text("PRJOBJETO").left(255));
        if (descricao.size() < 20)
            descricao = nome;
        // Function "08" gives "S" and "12" gives "F".
        const QString tipo = QStringLiteral("08 09 10").contains(funcao) ? QStringLiteral("S") : QStringLiteral("F");
        const auto chave = parametros({{"O", orgao},
                                       {"U", unidade},
                                       {"T", q.text("DOTCODTIPO")},
                                       {"P", q.text("DOTCODPROJETO")},
                                       {"V", dinheiro(q.money("DOTVALOR"))},
                                       {"C", competencia()}});
        // The key has no function, programme or subproject. Two allocations of 300.00 and 200.00
        // for one project number that differ only in the element end as one row of 500.00.
        if (m_db.exec(QStringLiteral("UPDATE SIM_PA203 SET PA_VALOR = PA_VALOR + :V WHERE PA_CODIGO_ORGAO = :O AND "
                                     "PA_CODIGO_UNIDADE = :U AND PA_CODIGO_PA = :T AND PA_NUMERO_PA = :P AND "
                                     "PA_COMPETENCIA = :C"),
                      chave) == 0)
            m_db.exec(QStringLiteral("INSERT INTO SIM_PA203 (PA_TIPO_DOCUMENTO, PA_CODIGO_MUNICIPIO, PA_EXERCICIO, "
                                     "PA_CODIGO_ORGAO, PA_CODIGO_UNIDADE, PA_CODIGO_FUNCAO, PA_CODIGO_SUBFUNCAO, "
                                     "PA_CODIGO_PROGRAMA, PA_CODIGO_PA, PA_NUMERO_PA, PA_NUMERO_SUBPA, "
                                     "PA_CODIGO_TIPO_ORCAMENTO, PA_NOME_PA, PA_DESCRICAO_PA, PA_VALOR, PA_COMPETENCIA) "
                                     "VALUES ('203', :M, :E, :O, :U, :F, :SF, :PR, :T, :P, :SP, :TO, :N, :D, :V, :C)"),
                      parametros({{"M", m_ctx.CodigoMunicipio},
                                  {"E", exercicio()},
                                  {"O", orgao},
                                  {"U", unidade},
                                  {"F", funcao},
                                  {"SF", q.text("DOTCODSUBFUNCAO")},
                                  {"PR", q.text("DOTCODPROGRAMA")},
                                  {"T", q.text("DOTCODTIPO")},
                                  {"P", q.text("DOTCODPROJETO")},
                                  {"SP", q.text("DOTCODSUBPROJETO")},
                                  {"TO", tipo},
                                  {"N", nome},
                                  {"D", descricao},
                                  {"V", dinheiro(q.money("DOTVALOR"))},
                                  {"C", competencia()}}));
        mostraAchadosDoItem(antes);
    }
    platform::AnsiLines linhas;
    auto h = m_db.query(QStringLiteral("SELECT * FROM SIM_PA203 WHERE PA_COMPETENCIA = :C ORDER BY PA_CODIGO_ORGAO, "
                                       "PA_CODIGO_UNIDADE, PA_CODIGO_PA, PA_NUMERO_PA"));
    h.bind(QStringLiteral("C"), competencia()).exec();
    while (h.next()) {
        LinhaRegistroSim l = linha("203");
        // The order of this list is the order of the fields in the record, and the amount closes
        // the line. The query selects every column, so the order in the table has no influence.
        for (const char *c : {"PA_CODIGO_ORGAO", "PA_CODIGO_UNIDADE", "PA_CODIGO_FUNCAO", "PA_CODIGO_SUBFUNCAO",
                              "PA_CODIGO_PROGRAMA", "PA_CODIGO_PA", "PA_NUMERO_PA", "PA_NUMERO_SUBPA",
                              "PA_CODIGO_TIPO_ORCAMENTO", "PA_NOME_PA", "PA_DESCRICAO_PA"})
            l.texto(h.text(QString::fromLatin1(c)));
        linhas << l.valor(h.money("PA_VALOR"));
    }
    salva("PA", "ORC", "ORCAMENTO DE DESPESA POR PROJETOS E ATIVIDADES", linhas, totalDoTipo1());
    fimDeEtapa(6);
}

// Step 7 writes straight from the allocations, with no summing pass: a new key of organ, unit,
// project type, project number and element gives a line and a row at once.
void Orcamento2009Sim::elementos()
{
    etapa(7, QStringLiteral("Elementos por Projetos e Atividade"));
    platform::AnsiLines linhas;
    auto q = m_db.query(QStringLiteral("SELECT DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
                                       "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTELEMENTO, "
                                       "DOTVALOR FROM DOTACOES WHERE DOTVALOR > 0 ORDER BY DOTREDUZIDO"));
    q.exec();
    // Field order of the 204 record between the exercise and the value. The INSERT below names its
    // columns itself, so a change to the record's fields has to be made in both places.
    static const char *const campos[] = {"DOTCODORGAO",   "DOTCODUNIDADE", "DOTCODFUNCAO",
                                         "DOTCODSUBFUNCAO", "DOTCODPROGRAMA", "DOTCODTIPO",
                                         "DOTCODPROJETO", "DOTCODSUBPROJETO", "DOTELEMENTO"};
    while (q.next()) {
        const QString orgao = q.text("DOTCODORGAO"), unidade = q.text("DOTCODUNIDADE"),
                      elemento = q.text("DOTELEMENTO");
        if (m_db.exists(QStringLiteral("SELECT 1 FROM SIM_EP2004 WHERE EP_CODIGO_ORGAO = :O AND EP_CODIGO_UNIDADE = :U "
                                       "AND EP_CODIGO_PA = :T AND EP_NUMERO_PA = :P AND EP_ELEMENTO = :K"),
                        parametros({{"O", orgao},
                                    {"U", unidade},
                                    {"T", q.text("DOTCODTIPO")},
                                    {"P", q.text("DOTCODPROJETO")},
                                    {"K", elemento}})))
            continue;
        const int antes = m_achados;
        // The position is the line's index in the file, from zero, unlike the project step, which
        // counts allocations read.
        if (!unidadeRegistrada(orgao, unidade))
            achado("204", "103", 5, static_cast<int>(linhas.size()),
                   QStringLiteral("Elemento - Não localizado na tabela de Unidades"), orgao + unidade, elemento);
        LinhaRegistroSim l = linha("204");
        for (const char *c : campos)
            l.texto(q.text(QString::fromLatin1(c)));
        linhas << l.valor(q.money("DOTVALOR"));
        m_db.exec(QStringLiteral("INSERT INTO SIM_EP2004 (EP_TIPO_DOCUMENTO, EP_CODIGO_MUNICIPIO, EP_EXERCICIO, "
                                 "EP_CODIGO_ORGAO, EP_CODIGO_UNIDADE, EP_CODIGO_FUNCAO, EP_CODIGO_SUBFUNCAO, "
                                 "EP_CODIGO_PROGRAMA, EP_CODIGO_PA, EP_NUMERO_PA, EP_NUMERO_SUBPA, EP_ELEMENTO, "
                                 "EP_VALOR, EP_COMPETENCIA) VALUES ('204', :M, :E, :O, :U, :F, :SF, :PR, :T, :P, :SP, "
                                 ":K, :V, :C)"),
                  parametros({{"M", m_ctx.CodigoMunicipio},
                              {"E", exercicio()},
                              {"O", orgao},
                              {"U", unidade},
                              {"F", q.text("DOTCODFUNCAO")},
                              {"SF", q.text("DOTCODSUBFUNCAO")},
                              {"PR", q.text("DOTCODPROGRAMA")},
                              {"T", q.text("DOTCODTIPO")},
                              {"P", q.text("DOTCODPROJETO")},
                              {"SP", q.text("DOTCODSUBPROJETO")},
                              {"K", elemento},
                              {"V", dinheiro(q.money("DOTVALOR"))},
                              {"C", competencia()}}));
        mostraAchadosDoItem(antes);
    }
    salva("EP", "ORC", "ELEMENTOS DE DESPESA POR PROJETOS E ATIVIDADES", linhas, totalDoTipo1());
    fimDeEtapa(7);
}

// Runs the checks, the clearing and the seven steps. With simOrcamento false it stops after
// clearing the budget competence and preparing the folder and progress display, without generating
// anything.
void Orcamento2009Sim::executa(bool simOrcamento)
{
    // A month closed or locked in the year: the budget is not generated again.
    if (const auto bloqueada = CompetenciaBloqueadaOrcamentoSim(m_db, ano())) {
        MostraAviso(MensagemOrcamentoBloqueado + QStringLiteral("\nCompetência bloqueada: ") + *bloqueada);
        // Nothing below tests the lock again, so the clearing that follows depends on this call
        // not returning.
        platform::silentAbort();
    }
    // The budget competence alone is cleared, whatever month the field held.
    const QString competenciaJanela = m_ctx.Competencia;
    // LimpaSoCompetenciaSim gets no competence as an argument, only the context, so the field is
    // switched for the length of the call. The guard puts the window's value back even when the
    // clearing throws.
    m_ctx.Competencia = competencia();
    {
        const auto restaura = qScopeGuard([&] { m_ctx.Competencia = competenciaJanela; });
        LimpaSoCompetenciaSim(m_ctx, m_db);
    }
    // mkpath also succeeds when the folder already exists, so the error means it could not be
    // created.
    if (!QDir().mkpath(m_ctx.PastaSaida))
        throw FileError(QStringLiteral("Não foi possível criar a pasta ") + m_ctx.PastaSaida);
    m_ctx.progressoItens(0, 0);
    if (m_ctx.mostraProgressoGeral)
        m_ctx.mostraProgressoGeral(0);
    if (!simOrcamento)
        return;
    m_ctx.GeracaoIniciada = 1;
    m_ctx.MostraErroImediato = 1;

    if (m_ctx.TipoEntidadeSim == 1) {
        m_receita = Currency::fromVariant(m_db.scalar(QStringLiteral("SELECT SUM(ORCPREVISAO) FROM ORCAMENTORECEITA")));
        m_despesa = Currency::fromVariant(m_db.scalar(QStringLiteral("SELECT SUM(DOTVALOR) FROM DOTACOES")));
        // A difference only warns and the generation continues. Revenue of 1000.00 against expense
        // of 900.00 shows 100.00; the sign turns negative when expense is the larger.
        if (m_receita != m_despesa)
            MostraAviso(QStringLiteral("Diferença! ") + (m_receita - m_despesa).formatBr() +
                        QStringLiteral("  Receita Prevista (") + m_receita.formatBr() +
                        QStringLiteral(") difere da Despesa Fixada (") + m_despesa.formatBr() + u')');
    }

    m_ctx.etapa(QStringLiteral("Arquivos do Sim"), QStringLiteral("0/7"));
    // True when an earlier generation of this budget still has files registered. Without such a
    // row the steps start with no question asked.
    if (m_db.exists(QStringLiteral("SELECT 1 FROM SIM_ARQUIVOS WHERE MESANO = :C"), parametros({{"C", competencia()}}))) {
        if (!platform::prompt().question(Confirmacao, MensagemRegeraOrcamento2009, true,
                                         platform::PromptIcon::Question))
            return;
        // Buttons are switched off once regeneration is confirmed. They come back on only at the
        // successful end, so a run with findings leaves them off.
        if (m_ligacoes.habilitaBotoes)
            m_ligacoes.habilitaBotoes(false, false, false);
        // The call passes table names and no competence. They run from the file register back
        // through the steps, last step first, so elements go before units and units before organs;
        // the findings come last.
        apagaTabelas(m_db, {QStringLiteral("SIM_ARQUIVOS"), QStringLiteral("SIM_EP2004"), QStringLiteral("SIM_PA203"),
                            QStringLiteral("SIM_PG205"), QStringLiteral("SIM_DE202"), QStringLiteral("SIM_RE201"),
                            QStringLiteral("SIM_UO104"), QStringLiteral("SIM_OR103"), QStringLiteral("SIM_ERROS")});
    }

    m_achados = 0;
    // Organs must come before units, and units before revenue, expense, projects and elements,
    // which look them up. Another order would turn valid rows into "not found" findings and hold
    // back the files.
    orgaos();
    unidades();
    receita();
    despesaCategoria();
    programas();
    projetos();
    elementos();

    // Any finding ends the run with the report instead of the success message. The rows stored by
    // the steps remain, as do files written before the first finding.
    if (m_achados > 0) {
        if (m_ligacoes.abreRelatorioErros)
            m_ligacoes.abreRelatorioErros();
        return;
    }
    MostraAviso(QStringLiteral("Sim Gerado com Sucesso! Arquivos salvos na Pasta ") + m_ctx.PastaSaida);
    if (m_ligacoes.habilitaBotoes)
        m_ligacoes.habilitaBotoes(true, true, false);
}

}

void GeraOrcamento2009Sim(SimContexto &ctx, platform::Database &db, const LigacoesOrcamentoSim &ligacoes,
                          bool simOrcamento)
{
    // A temporary object per call, so no count or total carries over from one generation to the
    // next.
    Orcamento2009Sim(ctx, db, ligacoes).executa(simOrcamento);
}
