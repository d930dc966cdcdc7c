/*
 * Replaces the local SIM history of receipts, annulments and commitment cancellations with the
 * data published by the court's open-data service. Each chosen step downloads semicolon-separated
 * answers, checks their header and field count, converts them into named parameters and only then
 * deletes and inserts inside one transaction. A failed request is shown once and travels as
 * RequisicaoFalhou up to AtualizaHistoricoTribunalSim, which turns it into false. The width lists
 * tie the parts together: their length is the field count demanded of an answer and their
 * positions are the indexes used in the conversion.
 */
#include "AtualizaHistoricoTribunalSim.h"

#include "platform/AnsiText.h"
#include "platform/AvisosBanco.h"
#include "platform/ClienteWeb.h"
#include "platform/CsvReader.h"
#include "platform/Currency.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "sim/tools/DadosAbertosTribunal.h"

#include <QCoreApplication>
#include <QDir>
#include <vector>

namespace {

// Largest length kept of each field, in the order of the answer. The list's size is also the
// number of fields baixa() demands, 21 here, so adding or removing an entry changes which answers
// are accepted. Entry 0 becomes parameter C1.
const QList<int> LargurasTalao{3, 6, 2, 4, 15, 1, 2, 8, 20, 6, 20, 255, 1, 25, 60, 4, 6, 10, 20, 20, 1};
const QList<int> LargurasAnulacao{3, 6, 2, 4, 15, 1, 2, 8, 20, 20, 6, 1, 20, 255};
// The first field is C2.
const QList<int> LargurasCancelamento{3, 6, 2, 2, 20, 8, 8, 6, 20, 1, 255, 20, 20, 20};

// One text for each kind of failed request: no usable reply, a foreign header or a wrong number of
// fields.
const QString FalhaConexao = QStringLiteral("Não foi possivel conectar ao servidor do TCE");

// A request that failed: the message was shown and the command ends quietly.
struct RequisicaoFalhou {};

// An answer is the resource's data only when its first line is the header
// (first field "codigo_municipio") and every line has the resource's number
// of fields: an error page or a changed layout counts as a failed request.
const QString PrimeiroCampoCabecalho = QStringLiteral("codigo_municipio");

struct Unidade {
    QString orgao;
    QString codigo;
    bool individual = false;   // UNDSIMINDIVIDUAL 2: its SIM goes separately
};

// Reads the table anew on each call, with no cache; the download and the later clean-up therefore
// each work from the units as they stand at that moment.
std::vector<Unidade> unidades(platform::Database &db)
{
    std::vector<Unidade> lista;
    platform::Query q(db, QStringLiteral("SELECT UNDCODORGAO, UNDCODIGO, UNDSIMINDIVIDUAL FROM UNIDADEORCAMENTARIA"));
    q.exec();
    while (q.next())
        lista.push_back({q.text(QStringLiteral("UNDCODORGAO")), q.text(QStringLiteral("UNDCODIGO")),
                         q.integer(QStringLiteral("UNDSIMINDIVIDUAL")) == 2});
    return lista;
}

// Pads to two characters, 3 as "03". The padding is what lets apagaDesde() compare months as text
// and gives the competence its fixed positions.
QString doisDigitos(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The first field as sent (before it is cut to its width) holds exactly three digits.
bool tresDigitos(const QString &campo)
{
    // Counts ASCII digits only and ignores the rest: "011" passes, "11" and "0115" do not, and
    // "011 " with a trailing blank passes.
    int digitos = 0;
    for (const QChar c : campo)
        if (c >= u'0' && c <= u'9')
            ++digitos;
    return digitos == 3;
}

// Goes through Currency, so the column receives decimal text and not a floating-point number.
QVariant valor(const QString &campo) { return Currency::fromString(campo).toDecimalString(); }

// Accepts blanks around the number but throws ConversionError on other text, an empty field
// included. The conversions run before a step's transaction opens, so a bad value leaves that
// step's tables as they were.
QVariant inteiro(const QString &campo)
{
    bool ok = false;
    const qint64 n = campo.trimmed().toLongLong(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' não é um número inteiro válido").arg(campo));
    return n;
}

// A date field's yyyymmdd as an integer; an empty field gives null.
QVariant data(const QString &campo)
{
    // A typed null, so that the column is stored as null and not as 0.
    if (campo.trimmed().isEmpty())
        return QVariant(QMetaType(QMetaType::LongLong));
    return inteiro(DataSimTribunal(campo));
}

// The rows of one step, converted before any of the step's rows is touched.
using Linhas = std::vector<platform::Params>;

// The names C1 to C21 follow the order of the answer's fields; field 5 is split into C5A and C5B
// for rubric and complement. TPENVIO is inserted empty and set to "P" at the end of the step.
const QString InsereTalao = QStringLiteral(
    "INSERT INTO SIM_TR401 (TR_TIPO_DOCUMENTO, TR_CODIGO_MUNICIPIO, TR_EXERCICIO, TR_CODIGO_ORGAO, "
    "TR_CODIGO_UNIDADE, TR_CODIGO_RUBRICA, TR_CD_RUBRICA_COM, TR_GRUPO_FONTE, TR_ESPECIFICA_FONTE, TR_NUMERO_TALAO, "
    "TR_DATA_TALAO, TR_DATA_REFERENCIA, TR_VALOR, TR_HISTORICO, TR_TIPO_DOC_CREDOR, TR_DOC_CREDOR, TR_NOME_CREDOR, "
    "TR_NUM_BANCO, TR_NUM_AGENCIA, TR_NUM_CONTA, TR_NUM_DOC_CREDITO, TR_DATA_CREDITO, TR_TIPO_DOC_CREDITO, "
    "TR_COMPETENCIA, TPENVIO) VALUES ('401', :C1, :C2, :C3, :C4, :C5A, :C5B, :C6, :C7, :C8, :C9, :C10, :C11, :C12, "
    ":C13, :C14, :C15, :C16, :C17, :C18, :C19, :C20, :C21, :COMP, '')");
// Annulments brought in here get send type "I", so GravaAnulacoes(), which selects "W", does not
// write them to its file.
const QString InsereAnulacao = QStringLiteral(
    "INSERT INTO SIM_AT402 (AT_TIPO_DOCUMENTO, AT_CODIGO_MUNICIPIO, AT_EXERCICIO, AT_CODIGO_ORGAO, "
    "AT_CODIGO_UNIDADE, AT_CODIGO_RUBRICA, AT_CD_RUBRICA_COM, AT_GRUPO_FONTE, AT_ESPECIFICA_FONTE, "
    "AT_NUMERO_TALAO_ANULADO, AT_DATA_TALAO_ANULADO, AT_DATA_ANULACAO_TALAO, AT_DATA_REFERENCIA, AT_MODALIDADE, "
    "AT_VALOR_ANULADO, AT_HISTORICO, AT_COMPETENCIA, TPENVIO) VALUES ('402', :C1, :C2, :C3, :C4, :C5A, :C5B, :C6, "
    ":C7, :C8, :C9, :C10, :C11, :C12, :C13, :C14, :COMP, 'I')");
// Numbered from C2, so the parameter number is two above the field's index.
const QString InsereCancelamento = QStringLiteral(
    "INSERT INTO SIM_AE606 (AE_TIPO_DOCUMENTO, AE_CODIGO_MUNICIPIO, AE_EXERCICIO, AE_CODIGO_ORGAO, "
    "AE_CODIGO_UNIDADE, AE_DATA_EMPENHO, AE_EMPENHO, AE_NOTA_ANULADA, AE_DATA_REFERENCIA, AE_DATA_ANULACAO, "
    "AE_MODALIDADE, AE_HISTORICO, AE_VALOR_ANTERIOR, AE_VALOR_NOTA_ANULADO, AE_VALOR_ATUAL, AE_COMPETENCIA) VALUES "
    "('606', :C2, :C3, :C4, :C5, :C6, :C7, :C8, :C9, :C10, :C11, :C12, :C13, :C14, :C15, :COMP)");

// Linear search by name, used for the status text. A name that is absent gives an empty text and
// no error.
QString parametro(const platform::Params &linha, const char *nome)
{
    for (const auto &[chave, valor] : linha)
        if (chave == QLatin1String(nome))
            return valor.toString();
    return {};
}

// One update run. Methods beginning with "le" download and convert without touching the tables;
// those beginning with "insere" and "apaga" change them and are called from within the
// transactions of executa().
class Atualizacao {
public:
    // March 2024 gives the competence "032024" and the exercise "202400". The request and the
    // status callback are kept by reference and must stay alive during the run.
    Atualizacao(platform::Database &db, platform::ClienteWeb &cliente, const PedidoAtualizacaoTribunalSim &p,
                const std::function<void(const QString &)> &status)
        : m_db(db), m_cliente(cliente), m_p(p), m_status(status),
          m_competencia(doisDigitos(p.mes) + QString::number(p.exercicio)),
          m_exercicio(QString::number(p.exercicio) + QStringLiteral("00")),
          m_host(HostDadosAbertosTribunal()),
          m_pasta(QDir(platform::varneoRoot()).filePath(QStringLiteral("quarvo")))
    {
    }

    // Each step downloads and converts everything first, then changes its
    // tables in one transaction.
    void executa()
    {
        // Receipts step. The annulments are replaced along with the receipts, so both tables
        // reflect the same run.
        if (m_p.receitas) {
            mostra(QStringLiteral("Importando Talões de Receita API"));
            Linhas taloes;
            for (const Unidade &u : unidades(m_db)) {
                // These units are reported separately, so they are not requested;
                // apagaIndividuais() later removes what other requests brought for them.
                if (u.individual)
                    continue;
                // One request per month and unit, through December whatever the current date:
                // starting at month 10 makes three requests for each unit.
                for (int i = m_p.mes; i <= 12; ++i) {
                    mostra(QStringLiteral("Baixando Talões de Receita API TCE MÊS-%1  %2-%3")
                               .arg(doisDigitos(i), u.orgao, u.codigo));
                    leTaloes(taloes, QStringLiteral("codigo_municipio=%1&exercicio_orcamento=%2&data_referencia=%3%4"
                                                    "&codigo_orgao=%5&codigo_unidade=%6")
                                         .arg(m_p.municipio, m_exercicio, QString::number(m_p.exercicio),
                                              doisDigitos(i), u.orgao, u.codigo));
                }
            }
            mostra(QStringLiteral("Inserindo Talões de Receita: AA-AA"));
            // Organ AA is asked for once, without month or unit, and its rows join the same list.
            leTaloes(taloes, QStringLiteral("codigo_municipio=%1&exercicio_orcamento=%2&codigo_orgao=AA")
                                 .arg(m_p.municipio, m_exercicio));
            // Fetched before the transaction opens, so a failed annulment request leaves the
            // receipts untouched too.
            const Linhas anuladas = leAnulacoes();
            platform::inTransaction(m_db, [&] {
                apagaDesde(QStringLiteral("SIM_AT402"), QStringLiteral("AT_COMPETENCIA"));
                apagaDesde(QStringLiteral("SIM_TR401"), QStringLiteral("TR_COMPETENCIA"));
                for (const platform::Params &linha : taloes) {
                    mostra(QStringLiteral("Inserindo Talões de Receita: ") + parametro(linha, "C8").left(12));
                    // Run directly and not through insereIgnorando(): a refused receipt is an
                    // error that leaves the transaction block.
                    m_db.exec(InsereTalao, linha);
                }
                insereAnulacoes(anuladas);
                // Must follow the inserts, because the annulment answer covers the whole
                // municipality and also holds rows of the units that report separately.
                apagaIndividuais(QStringLiteral("SIM_AT402"), QStringLiteral("AT"));
                apagaIndividuais(QStringLiteral("SIM_TR401"), QStringLiteral("TR"));
                // Has no condition, so it reaches the whole table, rows of earlier months
                // included.
                m_db.exec(QStringLiteral("UPDATE SIM_TR401 SET TPENVIO = 'P'"));
            });
        }
        // Annulments alone: SIM_TR401 is left as it is. The answer is read before the transaction,
        // as in the step above.
        if (m_p.anulacoes) {
            const Linhas anuladas = leAnulacoes();
            platform::inTransaction(m_db, [&] {
                apagaDesde(QStringLiteral("SIM_AT402"), QStringLiteral("AT_COMPETENCIA"));
                insereAnulacoes(anuladas);
                apagaIndividuais(QStringLiteral("SIM_AT402"), QStringLiteral("AT"));
            });
        }
        // Cancellations have their own table and transaction; a failure here does not undo the
        // steps already finished.
        if (m_p.cancelamentos) {
            mostra(QStringLiteral("Importando Cancelamento de Empenho"));
            const Linhas cancelados = leCancelamentos();
            platform::inTransaction(m_db, [&] {
                apagaDesde(QStringLiteral("SIM_AE606"), QStringLiteral("AE_COMPETENCIA"));
                for (const platform::Params &linha : cancelados) {
                    mostra(QStringLiteral("Inserindo Anulação da Receita: ") + parametro(linha, "C5"));
                    insereIgnorando(InsereCancelamento, linha);
                }
                apagaIndividuais(QStringLiteral("SIM_AE606"), QStringLiteral("AE"));
            });
        }
        // Reached only when no step has thrown, so a failed request shows its own message and not
        // this one.
        MostraAviso(QStringLiteral("Importação Concliuda"));
    }

private:
    // Events are processed even without a callback, so the window can repaint during long loops.
    void mostra(const QString &texto)
    {
        if (m_status)
            m_status(texto);
        QCoreApplication::processEvents();
    }

    // The rows of the exercise from the chosen month on: a competence MMYYYY
    // compared by its year, then its month.
    void apagaDesde(const QString &tabela, const QString &coluna)
    {
        // Table and column names cannot be bound as parameters, so they are put into the text;
        // year and month are bound. For "032024" this deletes "032024" to "122024" and keeps
        // "022024" and other years. Comparing the months as text works because both sides have two
        // digits.
        m_db.exec(QStringLiteral("DELETE FROM %1 WHERE SUBSTRING(%2 FROM 3 FOR 4) = :ANO "
                                 "AND SUBSTRING(%2 FROM 1 FOR 2) >= :MES")
                      .arg(tabela, coluna),
                  {{QStringLiteral("ANO"), m_competencia.mid(2)}, {QStringLiteral("MES"), m_competencia.left(2)}});
    }

    // The prefix forms the column names: "AT" gives AT_CODIGO_ORGAO and AT_CODIGO_UNIDADE. There
    // is no limit by competence, so rows of these units go from the whole table.
    void apagaIndividuais(const QString &tabela, const QString &prefixo)
    {
        for (const Unidade &u : unidades(m_db))
            if (u.individual)
                m_db.exec(QStringLiteral("DELETE FROM %1 WHERE %2_CODIGO_ORGAO = :O AND %2_CODIGO_UNIDADE = :U")
                              .arg(tabela, prefixo),
                          {{QStringLiteral("O"), u.orgao}, {QStringLiteral("U"), u.codigo}});
    }

    // Shows the message at the point of failure, which is why the exception carries no text.
    // Throwing also skips the steps that have not run yet.
    [[noreturn]] static void falhou()
    {
        MostraAviso(FalhaConexao);
        throw RequisicaoFalhou{};
    }

    // The answer of one request, kept as the work file `arquivo` (its header
    // line dropped when semCabecalho; its folder made when missing) and read
    // back; its records after the header line. An answer that is not the
    // resource's data counts as a failed request.
    std::vector<QStringList> baixa(const QString &recurso, const QString &consulta, const QString &arquivo,
                                   int campos, bool semCabecalho)
    {
        // The reply's status is tested before the file is written, so a failed request keeps the
        // previous work file.
        const platform::RespostaWeb r = m_cliente.get(EnderecoDadosAbertosTribunal(m_host, recurso, consulta));
        if (!r.ok())
            falhou();
        QDir().mkpath(m_pasta);
        const QString caminho = QDir(m_pasta).filePath(arquivo);
        // The answer is saved first because the reader works from the path; a rejected answer
        // therefore stays on disk as received.
        platform::writeWholeFile(caminho, r.corpo);
        const platform::CsvFile resposta = platform::CsvFile::read(caminho, false, u';');
        try {
            resposta.checkText();
            // compare() gives 0 for equal texts, so a nonzero result means a foreign header. An
            // empty answer fails as well, while one holding just the header is accepted and yields
            // no records.
            if (resposta.isEmpty() || resposta.text(0, 1).trimmed().compare(PrimeiroCampoCabecalho, Qt::CaseInsensitive))
                falhou();
            // The header line is counted too. The exception from falhou() is not a CsvFieldError,
            // so the handler below does not catch it and the message is shown once.
            for (int i = 0; i < resposta.size(); ++i)
                resposta.checkFieldCount(i, campos);
        } catch (const platform::CsvFieldError &) {
            falhou();
        }
        // Changes only the file kept on disk; the records below come from the answer already read.
        // Without a line break there is nothing after the header and the file becomes empty.
        if (semCabecalho) {
            const qsizetype fim = r.corpo.indexOf('\n');
            platform::writeWholeFile(caminho, fim < 0 ? QByteArray() : r.corpo.mid(fim + 1));
        }
        std::vector<QStringList> registros;
        // Starts at 1 to leave the header out, whether or not it was dropped from the file.
        for (int i = 1; i < resposta.size(); ++i)
            registros.push_back(resposta.record(i).fields);
        return registros;
    }

    // Appends to the caller's list, so the answers of several requests add up. They all use the
    // same work file, which ends up holding the last one.
    void leTaloes(Linhas &taloes, const QString &consulta)
    {
        for (const QStringList &registro : baixa(QStringLiteral("/sim/1_0/taloes_receitas.csv"), consulta,
                                                 QStringLiteral("TR.CSV"), int(LargurasTalao.size()), false)) {
            const QStringList c = CamposTribunalSim(registro, LargurasTalao);
            // Tests the uncut field: after the cut to three characters "0115" would look like
            // "011" and pass. Rows that fail are left out without a message.
            if (!tresDigitos(registro.value(0)))
                continue;
            // Field 5 holds up to 15 characters: the first 12 go to the rubric and the last 3 to
            // the complement. The competence comes from the receipt's date and not from its
            // reference month: "2024-03-05" gives "032024".
            taloes.push_back({{QStringLiteral("C1"), c[0]},
                              {QStringLiteral("C2"), c[1]},
                              {QStringLiteral("C3"), c[2]},
                              {QStringLiteral("C4"), c[3].left(2)},
                              {QStringLiteral("C5A"), c[4].left(12)},
                              {QStringLiteral("C5B"), c[4].mid(12, 3)},
                              {QStringLiteral("C6"), c[5]},
                              {QStringLiteral("C7"), c[6].left(2)},
                              {QStringLiteral("C8"), c[7]},
                              {QStringLiteral("C9"), data(c[8])},
                              {QStringLiteral("C10"), c[9]},
                              {QStringLiteral("C11"), valor(c[10])},
                              {QStringLiteral("C12"), c[11]},
                              {QStringLiteral("C13"), c[12]},
                              {QStringLiteral("C14"), c[13]},
                              {QStringLiteral("C15"), c[14]},
                              {QStringLiteral("C16"), c[15]},
                              {QStringLiteral("C17"), c[16]},
                              {QStringLiteral("C18"), c[17]},
                              {QStringLiteral("C19"), c[18]},
                              {QStringLiteral("C20"), data(c[19])},
                              {QStringLiteral("C21"), c[20]},
                              {QStringLiteral("COMP"), CompetenciaDataTribunal(c[8])}});
        }
    }

    // Asks for the whole exercise in one request, with no month or unit. The competence is taken
    // from the annulled receipt's date, C9, and not from the date of the annulment.
    Linhas leAnulacoes()
    {
        mostra(QStringLiteral("Importando Anulaçao de Talões de Receita:"));
        Linhas anuladas;
        for (const QStringList &registro :
             baixa(QStringLiteral("/sim/1_0/anulacoes_taloes_receitas.csv"),
                   QStringLiteral("codigo_municipio=%1&exercicio_orcamento=%2").arg(m_p.municipio, m_exercicio),
                   QStringLiteral("AT.CSV"), int(LargurasAnulacao.size()), true)) {
            const QStringList c = CamposTribunalSim(registro, LargurasAnulacao);
            if (!tresDigitos(registro.value(0)))
                continue;
            anuladas.push_back({{QStringLiteral("C1"), c[0]},
                                {QStringLiteral("C2"), c[1]},
                                {QStringLiteral("C3"), c[2]},
                                {QStringLiteral("C4"), c[3].left(2)},
                                {QStringLiteral("C5A"), c[4].left(12)},
                                {QStringLiteral("C5B"), c[4].mid(12, 3)},
                                {QStringLiteral("C6"), c[5]},
                                {QStringLiteral("C7"), c[6].left(2)},
                                {QStringLiteral("C8"), c[7]},
                                {QStringLiteral("C9"), data(c[8])},
                                {QStringLiteral("C10"), data(c[9])},
                                {QStringLiteral("C11"), c[10]},
                                {QStringLiteral("C12"), c[11]},
                                {QStringLiteral("C13"), valor(c[12])},
                                {QStringLiteral("C14"), c[13]},
                                {QStringLiteral("COMP"), CompetenciaDataTribunal(c[8])}});
        }
        return anuladas;
    }

    // The answer covers the whole exercise, while apagaDesde() cleared from the chosen month on.
    // Rows of earlier months are therefore offered again, and those the table refuses are skipped.
    void insereAnulacoes(const Linhas &anuladas)
    {
        for (const platform::Params &linha : anuladas) {
            mostra(QStringLiteral("Inserindo Anulação da Receita: ") + parametro(linha, "C5A"));
            insereIgnorando(InsereAnulacao, linha);
        }
    }

    // Differs from the other two readers in not testing the first field for three digits, and in
    // taking the competence from the reference month.
    Linhas leCancelamentos()
    {
        Linhas cancelados;
        for (const QStringList &registro :
             baixa(QStringLiteral("/sim/1_0/anulacoes_empenhos.csv"),
                   QStringLiteral("codigo_municipio=%1&exercicio_orcamento=%2").arg(m_p.municipio, m_exercicio),
                   QStringLiteral("AE.CSV"), int(LargurasCancelamento.size()), true)) {
            // c[0] is C2, c[13] is C15.
            const QStringList c = CamposTribunalSim(registro, LargurasCancelamento);
            // Passing through an integer drops blanks and rejects text that is not a number.
            // "202403" then gives the competence "032024".
            const QString referencia = inteiro(c[7]).toString();
            // The reference month YYYYMM as a competence MMYYYY.
            const QString competencia = referencia.mid(4, 2) + referencia.left(4);
            cancelados.push_back({{QStringLiteral("C2"), c[0]},
                                  {QStringLiteral("C3"), inteiro(c[1]).toString()},
                                  {QStringLiteral("C4"), c[2]},
                                  {QStringLiteral("C5"), c[3]},
                                  {QStringLiteral("C6"), data(c[4])},
                                  {QStringLiteral("C7"), c[5]},
                                  {QStringLiteral("C8"), c[6]},
                                  {QStringLiteral("C9"), referencia},
                                  {QStringLiteral("C10"), data(c[8])},
                                  {QStringLiteral("C11"), c[9]},
                                  {QStringLiteral("C12"), c[10]},
                                  {QStringLiteral("C13"), valor(c[11])},
                                  {QStringLiteral("C14"), valor(c[12])},
                                  {QStringLiteral("C15"), valor(c[13])},
                                  {QStringLiteral("COMP"), competencia}});
        }
        return cancelados;
    }

    // A row the table refuses (already present...) is passed over.
    void insereIgnorando(const QString &sql, const platform::Params &params)
    {
        // Only a DatabaseError is dropped, so the remaining rows of the same transaction are still
        // tried.
        try {
            m_db.exec(sql, params);
        } catch (const DatabaseError &) {
        }
    }

    platform::Database &m_db;
    platform::ClienteWeb &m_cliente;
    const PedidoAtualizacaoTribunalSim &m_p;
    const std::function<void(const QString &)> &m_status;
    const QString m_competencia;
    const QString m_exercicio;
    const QString m_host;
    // Work folder for the downloaded files, created by baixa() when it is missing.
    const QString m_pasta;
};

}

// Reads the settings on each call, so a change takes effect at the next run. The value is in
// seconds: "30" gives 30000, and a missing, non-numeric or negative one gives 60000. Zero is
// accepted and stays 0.
int TempoLimiteTribunalMs()
{
    const platform::IniFile ini(platform::settingsFilePath());
    bool ok = false;
    const int segundos = ini.value(SecaoDadosAbertosTribunal, ChaveTempoLimiteTribunal).trimmed().toInt(&ok);
    return (ok && segundos >= 0 ? segundos : 60) * 1000;
}

// Splits at each semicolon, with no regard for quotes; records already parsed go to the other
// overload.
QStringList CamposTribunalSim(const QString &linha, const QList<int> &larguras)
{
    return CamposTribunalSim(linha.split(u';'), larguras);
}

// The result has as many entries as there are widths: value() gives an empty text for a missing
// part, and surplus parts are dropped. The readers rely on this when they index the list directly.
QStringList CamposTribunalSim(const QStringList &partes, const QList<int> &larguras)
{
    QStringList campos;
    for (qsizetype i = 0; i < larguras.size(); ++i)
        campos << partes.value(i).left(larguras[i]);
    return campos;
}

// Takes the digits by position and skips characters 5 and 8, whatever separator they hold:
// "2024-03-05" gives "20240305".
QString DataSimTribunal(const QString &campo) { return campo.mid(0, 4) + campo.mid(5, 2) + campo.mid(8, 2); }

// Same positions as above, month before year: "2024-03-05" gives "032024", and an empty field
// gives an empty competence.
QString CompetenciaDataTribunal(const QString &campo) { return campo.mid(5, 2) + campo.mid(0, 4); }

// False means a failed request, already shown to the user. Conversion and database errors are not
// caught here and reach the caller.
bool AtualizaHistoricoTribunalSim(platform::Database &db, platform::ClienteWeb &cliente,
                                  const PedidoAtualizacaoTribunalSim &pedido,
                                  const std::function<void(const QString &)> &status)
{
    // Set on the caller's client before the first request, and not put back afterwards.
    cliente.tempoLimiteMs = TempoLimiteTribunalMs();
    try {
        Atualizacao(db, cliente, pedido, status).executa();
        return true;
    } catch (const RequisicaoFalhou &) {
        return false;
    }
}
