/*
 * Copies a former exercise's accounting statements from the source's work tables into the target's
 * history tables, driven by a table that names the calls and copies of a statement. The run clears
 * the old history rows, lists the source's budget units and prepares its statements once. Then,
 * unit by unit, it runs the calls, looks up the unit's current codes and copies the work tables. A
 * copy reads its whole work table with no unit filter, so it must finish before the next unit's
 * calls refill that table.
 */
#include "histimport/HistoricoDemonstracoes.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Prompt.h"

#include <QCoreApplication>
#include <QSet>
#include <memory>

namespace histimport {

namespace {

// These history columns get their values from the run, not from the work table. textoCopia
// therefore leaves them out of the shared columns and appends them as named parameters.
const QStringList ColunasDaUnidade = {QStringLiteral("EXERCICIO"), QStringLiteral("ORGAO"), QStringLiteral("UNIDADE")};

// The columns of a table in their order, as the database's catalogue has them.
QStringList colunas(platform::Database &db, const QString &tabela)
{
    // The catalogue pads its names with blanks; without TRIM they would match neither the names
    // compared in textoCopia nor a quoted identifier. The table name is compared exactly, and an
    // unknown table gives an empty list.
    platform::Query q = db.query(QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE "
                                                "RDB$RELATION_NAME = :T ORDER BY RDB$FIELD_POSITION"));
    q.bind(QStringLiteral("T"), tabela).exec();
    QStringList r;
    while (q.next())
        r << q.value(0).toString();
    return r;
}

QString citado(const QString &nome)
{
    // Quoting makes the database take the name exactly as the catalogue holds it, upper and lower
    // case included.
    return u'"' + nome + u'"';
}

// The statement calling a procedure in the form the source declares: type 2
// is an executable procedure; a selectable one (type 1) is opened and read.
// A procedure the source lacks is opened too, and the database refuses it
// with its own message.
struct TextoChamada {
    QString sql;
    bool selecionavel;
};

TextoChamada textoChamada(platform::Database &origem, const QString &nome, ArgumentosChamada argumentos)
{
    // The package test keeps a packaged procedure of the same name from deciding the call's form.
    const QVariant tipo = origem.scalar(QStringLiteral("SELECT RDB$PROCEDURE_TYPE FROM RDB$PROCEDURES WHERE "
                                                       "RDB$PROCEDURE_NAME = :N AND RDB$PACKAGE_NAME IS NULL"),
                                        {{QStringLiteral("N"), nome}});
    const bool selecionavel = !(tipo.isValid() && !tipo.isNull() && tipo.toInt() == 2);
    // The parameters are numbered by position, :A0 to :A4 for Periodo and :A0 to :A5 for
    // Balancete. Chamada::executa binds its values by the same numbers, so its two lists must keep
    // these lengths and this order.
    const int quantos = argumentos == ArgumentosChamada::Periodo ? 5 : 6;
    QStringList parametros;
    for (int i = 0; i < quantos; ++i)
        parametros << QStringLiteral(":A%1").arg(i);
    return {(selecionavel ? QStringLiteral("SELECT * FROM %1(%2)") : QStringLiteral("EXECUTE PROCEDURE %1(%2)"))
                .arg(citado(nome), parametros.join(QStringLiteral(", "))),
            selecionavel};
}

// A procedure call prepared once for the run.
class Chamada {
public:
    // Delegation lets the catalogue be asked once, with both the selectable flag and the query
    // built from that one answer.
    Chamada(platform::Database &origem, const ChamadaDemonstracao &chamada, int exercicio)
        : Chamada(origem, chamada.argumentos, textoChamada(origem, chamada.nome(exercicio), chamada.argumentos))
    {
    }

    void executa(const ContextoImportacao &c, const QString &orgao, const QString &unidade)
    {
        // The unit is passed under its source codes, since the procedure works on the source's
        // data; the current codes come in at the copy.
        const QVariantList valores = m_argumentos == ArgumentosChamada::Periodo
                                         ? QVariantList{c.inicioExercicio(), c.fimExercicio(), 0, orgao, unidade}
                                         : QVariantList{c.fimExercicio(), 0, orgao, unidade, 2, 0};
        for (int i = 0; i < valores.size(); ++i)
            m_chamada.bind(QStringLiteral("A%1").arg(i), valores[i]);
        m_chamada.exec();
        // A selectable procedure advances as its rows are fetched. The rows themselves are
        // dropped, but reading to the end lets the procedure finish filling its work table.
        if (m_selecionavel)
            while (m_chamada.next()) {
            }
    }

private:
    Chamada(platform::Database &origem, ArgumentosChamada argumentos, const TextoChamada &texto)
        : m_argumentos(argumentos), m_selecionavel(texto.selecionavel), m_chamada(origem, texto.sql)
    {
    }

    ArgumentosChamada m_argumentos;
    bool m_selecionavel;
    platform::Query m_chamada;
};

// The statements of a copy: the select of the shared columns (in the history
// table's order) and the insert of the history row.
struct TextoCopia {
    QString leitura;
    QString insercao;
    // Counts the shared columns, and so the :C parameters of the insert. A column read merely for
    // the message is not counted.
    int colunas = 0;
    int indiceErro = -1;   // the read column the refusal's message shows
};

TextoCopia textoCopia(ContextoImportacao &c, const CopiaDemonstracao &copia)
{
    TextoCopia t;
    const QStringList trabalho = colunas(c.origem, copia.trabalho);
    const QSet<QString> existentes(trabalho.begin(), trabalho.end());
    QStringList lidas, nomes, parametros;
    // Walking the history table's columns fixes one order for both statements. With work columns
    // A, B, X and history columns B, EXERCICIO, A, the read is B, A and the insert is B, A,
    // EXERCICIO, ORGAO, UNIDADE; X is dropped.
    for (const QString &coluna : colunas(c.destino, copia.historico)) {
        if (ColunasDaUnidade.contains(coluna) || !existentes.contains(coluna))
            continue;
        QString expressao = citado(coluna);
        for (const auto &[nome, e] : copia.expressoes)
            if (nome == coluna)
                expressao = e;
        // Taken before the counter moves on, so it is the position this column is about to get in
        // the read list.
        if (coluna == copia.colunaErro)
            t.indiceErro = t.colunas;
        lidas << expressao;
        nomes << citado(coluna);
        parametros << QStringLiteral(":C%1").arg(t.colunas++);
    }
    // When the history table lacks the message's column, it is read after the shared ones. With 8
    // shared columns it gets index 8 while colunas stays 8, so the copy loop, which binds 0 to 7,
    // leaves it out of the insert.
    if (!copia.erro.isEmpty() && t.indiceErro < 0 && existentes.contains(copia.colunaErro)) {
        t.indiceErro = int(lidas.size());
        lidas << citado(copia.colunaErro);
    }
    for (const QString &coluna : ColunasDaUnidade) {
        nomes << coluna;
        parametros << u':' + coluna;
    }
    t.leitura = QStringLiteral("SELECT %1 FROM %2").arg(lidas.join(QStringLiteral(", ")), citado(copia.trabalho));
    t.insercao = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(citado(copia.historico), nomes.join(QStringLiteral(", ")),
                          parametros.join(QStringLiteral(", ")));
    return t;
}

// A work table's copy prepared once for the run.
class Copia {
public:
    Copia(ContextoImportacao &c, const CopiaDemonstracao &copia) : Copia(c, copia, textoCopia(c, copia)) {}

    void copia(const QString &exercicio, const QString &orgao, const QString &unidade)
    {
        // Executed anew for each unit, so it sees what the calls just before it left in the work
        // table.
        m_leitura.exec();
        while (m_leitura.next()) {
            for (int i = 0; i < m_colunas; ++i)
                m_insercao.bind(m_parametros[i], m_leitura.value(i));
            m_insercao.bind(QStringLiteral("EXERCICIO"), exercicio)
                .bind(QStringLiteral("ORGAO"), orgao)
                .bind(QStringLiteral("UNIDADE"), unidade);
            if (m_erro.isEmpty()) {
                m_insercao.exec();
            } else {
                // Just the insert is guarded. A refused row with CONTA 111 shows "Erro Código 1 -
                // 111" and the loop goes on to the next row; errors of other types, or from the
                // read, still end the run.
                try {
                    m_insercao.exec();
                } catch (const DatabaseError &) {
                    // The index is negative when the work table lacks the column; the message then
                    // shows the text alone.
                    const QString conta = m_indiceErro < 0 ? QString() : m_leitura.value(m_indiceErro).toString();
                    platform::prompt().message(QString(), m_erro + conta, platform::PromptIcon::None);
                }
            }
            // Lets the window repaint and react between rows, as a long copy would otherwise
            // freeze it.
            QCoreApplication::processEvents();
        }
    }

private:
    Copia(ContextoImportacao &c, const CopiaDemonstracao &copia, const TextoCopia &texto)
        : m_erro(copia.erro),
          m_colunas(texto.colunas),
          m_indiceErro(texto.indiceErro),
          m_leitura(c.origem, texto.leitura),
          m_insercao(c.destino, texto.insercao)
    {
        // The names are built once here, in the order of the read columns, instead of again for
        // each row.
        for (int i = 0; i < m_colunas; ++i)
            m_parametros << QStringLiteral("C%1").arg(i);
    }

    QString m_erro;
    int m_colunas;
    int m_indiceErro;
    QStringList m_parametros;
    platform::Query m_leitura;
    platform::Query m_insercao;
};

// The unit's codes in the current exercise; empty texts without a mapping.
std::pair<QString, QString> codigosAtuais(platform::Query &mapeamento, const QString &exercicio, const QString &orgao,
                                          const QString &unidade)
{
    // The delete and the copy both find their codes through this lookup, so a filtered rerun
    // clears the codes it will write to.
    mapeamento.bind(QStringLiteral("O"), orgao)
        .bind(QStringLiteral("U"), unidade)
        .bind(QStringLiteral("E"), exercicio)
        .exec();
    // Both texts are empty but not null, a difference QString::isNull can see.
    if (!mapeamento.next())
        return {QString(QLatin1String("")), QString(QLatin1String(""))};
    return {mapeamento.text(QStringLiteral("RPUORGAOATUAL")), mapeamento.text(QStringLiteral("RPUUNIDADEATUAL"))};
}

} // namespace

QString ChamadaDemonstracao::nome(int exercicio) const
{
    // With the variant set, exercise 2017 calls SP_NBCASP_FLUXO_DE_CAIXA_2017 and 2018 calls
    // SP_NBCASP_FLUXO_DE_CAIXA. Without it the exercise has no influence.
    return variante2017 && exercicio <= 2017 ? procedimento + QStringLiteral("_2017") : procedimento;
}

const std::vector<DemonstracaoHistorico> &DemonstracoesHistorico()
{
    // The three functions at the end pick their statement by position, so a new entry belongs
    // after these. The expressions adapt single columns while reading: an empty FONNOME becomes
    // NULL, and DESCRICAO is cut to its first 120 characters.
    static const std::vector<DemonstracaoHistorico> demonstracoes = {
        {QStringLiteral("brenvik_balancete_financeiro"),
         {{QStringLiteral("SP_NBCASP_BALANCO_FINANCEIRO"), ArgumentosChamada::Periodo}},
         {{QStringLiteral("NBCASP_BALANCO_FINANCEIRO"),
           QStringLiteral("HISTORICO_BALANCETE_FINANCEIRO"),
           {{QStringLiteral("FONNOME"), QStringLiteral("NULLIF(\"FONNOME\", '')")}},
           {},
           {}}}},
        {QStringLiteral("brenvik_fluxo_caixa"),
         {{QStringLiteral("SP_NBCASP_FLUXO_DE_CAIXA"), ArgumentosChamada::Periodo, true}},
         {{QStringLiteral("NBCASP_FLUXO_DE_CAIXA"), QStringLiteral("HISTORICO_FLUXO_DE_CAIXA"), {}, {}, {}}}},
        {QStringLiteral("importa_balancete_contabil"),
         {{QStringLiteral("SP_NBCASP_PROCESSAMENTO"), ArgumentosChamada::Periodo},
          {QStringLiteral("SP_NBCASP_BALANCETE_CONTABIL"), ArgumentosChamada::Balancete}},
         {{QStringLiteral("NBCASP_PROCESSADA"),
           QStringLiteral("HISTORICO_PROCESSADA"),
           {{QStringLiteral("DESCRICAO"), QStringLiteral("SUBSTRING(\"DESCRICAO\" FROM 1 FOR 120)")}},
           QStringLiteral("Erro Código 1 - "),
           QStringLiteral("CONTA")},
          {QStringLiteral("NBCASP_BALANCETE_CONTABIL"),
           QStringLiteral("HISTORICO_BALANCETE_CONTABIL"),
           {},
           QStringLiteral("Erro Código 2 - "),
           QStringLiteral("CODIGO")}}},
    };
    return demonstracoes;
}

void ImportaDemonstracao(ContextoImportacao &c, const DemonstracaoHistorico &d)
{
    ProgressoImportacao &barra = c.barra();
    platform::Query mapeamento = c.destino.query(QStringLiteral(
        "SELECT RPUORGAOATUAL, RPUUNIDADEATUAL FROM RPUNIDADE WHERE RPUORGAO = :O AND RPUUNIDADE = :U AND "
        "RPUEXERCICIO = :E"));

    // The exercise's rows go; with a unit filter only those under its current codes.
    for (const CopiaDemonstracao &copia : d.copias) {
        if (c.unidade.isEmpty()) {
            c.destino.exec(QStringLiteral("DELETE FROM %1 WHERE EXERCICIO = :E").arg(citado(copia.historico)),
                           {{QStringLiteral("E"), c.exercicio}});
        } else {
            const auto [orgao, unidade] = codigosAtuais(mapeamento, c.exercicio, c.orgao(), c.unidadeOrcamentaria());
            c.destino.exec(QStringLiteral("DELETE FROM %1 WHERE EXERCICIO = :E AND ORGAO = :O AND UNIDADE = :U")
                               .arg(citado(copia.historico)),
                           {{QStringLiteral("E"), c.exercicio},
                            {QStringLiteral("O"), orgao},
                            {QStringLiteral("U"), unidade}});
        }
    }

    // The filter holds the unit's codes as the source has them, while the delete above had to
    // translate them to the current ones.
    const QString filtro = c.unidade.isEmpty() ? QString()
                                               : QStringLiteral(" WHERE UNDCODORGAO = :O AND UNDCODIGO = :U");
    platform::Query unidades = c.origem.query(
        QStringLiteral("SELECT UNDCODORGAO, UNDCODIGO FROM UNIDADEORCAMENTARIA%1 ORDER BY 1, 2").arg(filtro));
    if (!c.unidade.isEmpty())
        unidades.bind(QStringLiteral("O"), c.orgao()).bind(QStringLiteral("U"), c.unidadeOrcamentaria());
    unidades.exec();
    // Read to the end before any call, which gives the progress bar its length and leaves no unit
    // cursor being read while the procedures run.
    std::vector<std::pair<QString, QString>> lista;
    while (unidades.next())
        lista.emplace_back(unidades.value(0).toString(), unidades.value(1).toString());
    barra.inicia(int(lista.size()));
    // The deletes have already run by now, so without source units the cleared history rows are
    // not replaced.
    if (lista.empty()) {
        barra.termina();
        return;
    }

    // Building the calls and copies outside the unit loop limits their catalogue queries to one
    // round per run. The exercise's year decides here whether a "_2017" name is used.
    std::vector<Chamada> chamadas;
    for (const ChamadaDemonstracao &chamada : d.chamadas)
        chamadas.emplace_back(c.origem, chamada, c.ano());
    std::vector<std::unique_ptr<Copia>> copias;
    for (const CopiaDemonstracao &copia : d.copias)
        copias.push_back(std::make_unique<Copia>(c, copia));

    // The two pairs of codes must not be mixed. If source unit 02/001 is mapped to 03/005, the
    // procedures receive 02 and 001, and the copied rows are stored under 03 and 005.
    for (const auto &[orgao, unidade] : lista) {
        for (Chamada &chamada : chamadas)
            chamada.executa(c, orgao, unidade);
        const auto [orgaoAtual, unidadeAtual] = codigosAtuais(mapeamento, c.exercicio, orgao, unidade);
        for (const auto &copia : copias)
            copia->copia(c.exercicio, orgaoAtual, unidadeAtual);
        barra.avanca();
    }
    barra.termina();
}

void brenvik_balancete_financeiro(ContextoImportacao &contexto)
{
    ImportaDemonstracao(contexto, DemonstracoesHistorico().at(0));
}

void brenvik_fluxo_caixa(ContextoImportacao &contexto)
{
    ImportaDemonstracao(contexto, DemonstracoesHistorico().at(1));
}

void importa_balancete_contabil(ContextoImportacao &contexto)
{
    // This statement has two calls and two copies. SP_NBCASP_PROCESSAMENTO runs before
    // SP_NBCASP_BALANCETE_CONTABIL, and both finish for a unit before either work table is copied.
    ImportaDemonstracao(contexto, DemonstracoesHistorico().at(2));
}

}
