/*
 * Downloads one year of the court's open data as CSV files, loads them into the REO_ work tables
 * and sums those tables into the revenue and expense history tables. The steps of a run share
 * their data through the database, so their order matters: the units must be stored before
 * commitments and liquidations are fetched unit by unit, and both histories read what the earlier
 * steps loaded. Requests go through one download helper, which decides whether a failed fetch
 * shows a message or passes the error up. Refused history rows become findings and the run goes
 * on, while a malformed number or date ends it.
 */
#include "HistoricoDadosAbertos.h"

#include "platform/ClienteWeb.h"
#include "platform/CsvReader.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "sim/core/SimArquivos.h"
#include "sim/tools/DadosAbertosTribunal.h"
#include "sim/tools/ImportacaoSim.h"

#include <QDir>
#include <QHash>
#include <map>
#include <tuple>

namespace {

QString s(const char *texto)
{
    return QString::fromUtf8(texto);
}

// Given to baixa as its failure text by the requests whose failure must end the run with a
// message; requests made without it let the WebError through.
const QString SemConexao = QString::fromUtf8("Não foi possivel conectar ao servidor do TCM");

// Compared with the text's length, this tells whether a field consists of digits alone: "601"
// gives 3 of 3 characters, "60A" gives 2 of 3. The load loops use it to pass over headings and
// broken lines.
int digitos(const QString &texto)
{
    int n = 0;
    for (const QChar c : texto)
        if (c.isDigit())
            ++n;
    return n;
}

// Surrounding blanks are accepted, but empty or non-numeric text throws ConversionError instead of
// giving 0. Nothing in this code catches that, so one bad number ends the import.
qint64 inteiro(const QString &texto)
{
    bool ok = false;
    const qint64 v = texto.trimmed().toLongLong(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(texto));
    return v;
}

// "yyyy-mm-dd..." as the whole number yyyymmdd.
qint64 dia(const QString &texto)
{
    // The parts are taken by position and the separators are not looked at: "2015-03-09 00:00:00"
    // gives 20150309. An empty date, or one without leading zeros such as "2015-3-9", fails in
    // inteiro.
    return inteiro(texto.mid(0, 4) + texto.mid(5, 2) + texto.mid(8, 2));
}

// Month 3 becomes "03". Column names, bind names and the reference months of requests are all
// built from this text, so its two-digit form must not change.
QString mes2(int m)
{
    return QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
}

// Carries one run. It keeps references to the context, the database and the web client, so it must
// not outlive them; between steps it remembers just two unit counts.
class Historico {
public:
    // The competence is six digits MMYYYY, so "032015" gives the year "2015". The month is not
    // used: the whole year is imported whichever month is chosen.
    Historico(ContextoRreoTribunal &ctx, platform::Database &db, platform::ClienteWeb &cliente)
        : m_ctx(ctx), m_db(db), m_cliente(cliente), m_ano(ctx.janela.competencia.mid(2, 4)),
          m_host(HostDadosAbertosTribunal())
    {
    }

    // Each step empties its target tables, or the year's rows in them, before filling them, so a
    // repeated run starts afresh. An exception leaves the remaining steps undone.
    void executa()
    {
        unidades();
        receitas();
        historicoReceita();
        empenhos();
        liquidacoes();
        historicoDespesa();
    }

private:
    // The window's callbacks are optional. Calling an empty std::function would throw, so this
    // helper and the three after it test theirs first.
    void rotulo(const QString &texto)
    {
        if (m_ctx.janela.mostraArquivo)
            m_ctx.janela.mostraArquivo(texto, QString());
    }
    void eventos()
    {
        if (m_ctx.janela.processaEventos)
            m_ctx.janela.processaEventos();
    }
    void gauge1(int p)
    {
        if (m_ctx.janela.progressoArquivo)
            m_ctx.janela.progressoArquivo(p);
    }
    void gauge2(int p)
    {
        if (m_ctx.janela.progressoGeral)
            m_ctx.janela.progressoGeral(p);
    }

    // Fetches a resource into its file and reads it back; `falha` set: a failed
    // request shows it and ends the run silently (else the error goes up).
    platform::CsvFile baixa(const char *recurso, const std::vector<std::pair<QString, QString>> &chaves,
                            const char *arquivo, bool semCabecalho, const QString &falha = {})
    {
        // The path depends on the file name alone, so one ne.csv serves each unit and month in
        // turn. The content must be read before the next request for the same name.
        const QString caminho = QDir(PastaDadosAbertosTribunal()).filePath(s(arquivo));
        QDir().mkpath(PastaDadosAbertosTribunal());
        try {
            BaixaRecursoTribunal(m_cliente, m_host, s(recurso), ConsultaTribunal(chaves), caminho, semCabecalho);
        } catch (const platform::WebError &) {
            // Only web errors are handled here. The code below counts on ParaImportacaoSim not
            // returning: otherwise the read would go on with whatever file stood at the path.
            if (falha.isEmpty())
                throw;
            ParaImportacaoSim(falha);
        }
        platform::CsvFile lido = platform::CsvFile::read(caminho, true, u';');
        lido.checkText();
        return lido;
    }
    // The exercise key is the year followed by "00", as in "201500". The callers that need a
    // narrower request append organ and unit keys to this list.
    std::vector<std::pair<QString, QString>> exercicio() const
    {
        return {{s("codigo_municipio"), m_ctx.janela.codigoMunicipio}, {s("exercicio_orcamento"), m_ano + s("00")}};
    }
    // Column numbers start at 1. The value is cut to the given width but not padded, so shorter
    // text passes unchanged.
    static QString campo(const platform::CsvFile &f, int i, int n, int largura)
    {
        return f.text(i, n).left(largura);
    }

    // The code is passed to InsereErroSim twice, as two of its arguments; the line number is
    // whatever the caller wants shown, not a CSV line.
    void achado(const char *tabela, const char *relacao, const QString &erro, const QString &codigo, int linha)
    {
        InsereErroSim(m_db, OcorrenciaErro, s(tabela), s(relacao), QStringLiteral(""), erro, codigo, codigo, linha);
    }
    // A history row the database refuses: a missing nature or another error
    // is a finding, a key already stored is passed over.
    void insereHistorico(platform::Query &q, bool receita, const QString &codigo, int linha)
    {
        try {
            q.exec();
        } catch (const DatabaseError &e) {
            // The kind of refusal is read from the error text, so this depends on the database's
            // wording. "PRIMARY" is tested first, hence a message holding both words is passed
            // over without a finding.
            const QString m = e.message();
            if (m.contains(QLatin1String("PRIMARY")))
                return;
            // A message without "FOREIGN KEY" is recorded as it came. With it, the text names the
            // missing nature, of revenue or of expense according to the flag.
            const QString erro = !m.contains(QLatin1String("FOREIGN KEY")) ? m
                                 : receita ? s("Natureza da receita não encontrada")
                                           : s("Natureza da Despesa não encontrada");
            if (receita)
                achado("Receita API", "Natureza Receita", erro, codigo, linha);
            else
                achado("Despesa API", "Natureza Despesa", erro, codigo, linha);
        }
    }

    // 1-5. The exercise's budget units.
    void unidades()
    {
        // The whole table is emptied, not just one year, so the units walked later are those of
        // this run.
        m_db.exec(s("DELETE FROM REO_UO"));
        rotulo(s("Cenectando API-TCM"));
        const platform::CsvFile f = baixa("/sim/1_0/unidades_orcamentarias.csv", exercicio(), "uo.csv", false);
        platform::Query q(m_db, s("INSERT INTO REO_UO (UO_CODIGO_MUNICIPIO, UO_EXERCICIO, UO_CODIGO_ORGAO, "
                                  "UO_CODIGO_UNIDADE, UO_TIPO_UNIDADE, UO_NOME, UO_TIPO_ADM) VALUES (:M, :E, :O, :U, "
                                  ":T, :N, :A)"));
        // The unit code arrives up to four characters wide and its first two are kept: "0100" is
        // stored as "01". The other loads cut it the same way, and the joins and comparisons by
        // unit rely on that.
        for (int i = 0; i < f.size(); ++i) {
            // Both tests are needed: "1A" has the right length but one digit, and "012" has digits
            // only but is too long. A heading line fails here as well.
            if (digitos(f.text(i, 3)) != 2 || f.text(i, 3).size() != 2)
                continue;
            rotulo(s("Inserindo Unidades: ") + f.text(i, 5).left(12));
            // A name longer than the work column is cut to it.
            q.bind({{s("M"), campo(f, i, 1, 3)},
                    {s("E"), inteiro(campo(f, i, 2, 6))},
                    {s("O"), campo(f, i, 3, 2)},
                    {s("U"), campo(f, i, 4, 4).left(2)},
                    {s("T"), campo(f, i, 5, 2)},
                    {s("N"), campo(f, i, 6, 120).left(80)},
                    {s("A"), campo(f, i, 7, 1)}});
            q.exec();
        }
    }

    // 6-10. Receipts and their annulments.
    void receitas()
    {
        // Receipts and annulments are both cleared before the first download, so a failed request
        // cannot leave rows of an earlier run mixed with new ones.
        m_db.exec(s("DELETE FROM REO_TR"));
        m_db.exec(s("DELETE FROM REO_AT"));
        rotulo(s("Importando Talões de Receita"));
        eventos();
        const platform::CsvFile tr = baixa("/sim/1_0/taloes_receitas.csv", exercicio(), "tr.csv", false);
        gauge1(0);
        platform::Query q(m_db, s("INSERT INTO REO_TR (TR_TIPO_DOCUMENTO, TR_CODIGO_MUNICIPIO, TR_EXERCICIO, "
                                  "TR_CODIGO_ORGAO, TR_CODIGO_UNIDADE, TR_CODIGO_RUBRICA, TR_NUMERO_TALAO, "
                                  "TR_DATA_TALAO, TR_DATA_REFERENCIA, TR_VALOR, AT_VALOR, TR_GRUPO_FONTE, "
                                  "TR_ESPECIFICA_FONTE, TR_CD_RUBRICA_COM) VALUES ('601', :M, :E, :O, :U, :R, :N, :D, "
                                  ":REF, :V, 0, :G, :F, :C)"));
        int conta = 0;
        for (int i = 0; i < tr.size(); ++i) {
            if (digitos(tr.text(i, 1)) != 3 || tr.text(i, 1).size() != 3)
                continue;
            ++conta;
            // Accepted rows are measured against all lines of the file, so skipped lines keep the
            // gauge a little short: 199 accepted of 200 ends at 99. The division cannot meet zero,
            // as the loop body runs only when there are lines.
            gauge1(conta * 100 / tr.size());
            // Fifteen characters hold two stored parts: "123456789012345" is split into
            // "123456789012" and "345". A code of twelve characters or fewer leaves the second
            // part empty. historicoReceita joins them again.
            const QString rubrica = campo(tr, i, 5, 15);
            rotulo(s("Inserindo Talões de Receita: ") + rubrica.left(12));
            eventos();
            // Receipts are stored without sign, so -50.00 goes in as 50.00. Reductions come from
            // the separate annulment rows.
            Currency valor = ValorTribunal(campo(tr, i, 11, 20));
            if (valor < Currency())
                valor = -valor;
            q.bind({{s("M"), campo(tr, i, 1, 3)},
                    {s("E"), inteiro(campo(tr, i, 2, 6))},
                    {s("O"), campo(tr, i, 3, 2)},
                    {s("U"), campo(tr, i, 4, 4).left(2)},
                    {s("R"), rubrica.left(12)},
                    {s("N"), campo(tr, i, 8, 8)},
                    {s("D"), dia(campo(tr, i, 9, 20))},
                    {s("REF"), inteiro(campo(tr, i, 10, 6))},
                    {s("G"), campo(tr, i, 6, 1)},
                    {s("F"), campo(tr, i, 7, 2).left(2)},
                    {s("C"), rubrica.mid(12, 3)}});
            q.bind(s("V"), valor);
            // A refused receipt is not caught: the DatabaseError leaves the step and ends the run,
            // unlike a refused liquidation or history row.
            q.exec();
        }
        rotulo(s("Importando Anulaçao de Talões de Receita:"));
        eventos();
        const platform::CsvFile at =
            baixa("/sim/1_0/anulacoes_taloes_receitas.csv", exercicio(), "at.csv", true, SemConexao);
        gauge1(0);
        platform::Query a(m_db, s("INSERT INTO REO_AT (AT_TIPO_DOCUMENTO, AT_CODIGO_MUNICIPIO, AT_EXERCICIO, "
                                  "AT_CODIGO_ORGAO, AT_CODIGO_UNIDADE, AT_CODIGO_RUBRICA, AT_GRUPO_FONTE, "
                                  "AT_ESPECIFICA_FONTE, AT_NUMERO_TALAO_ANULADO, AT_DATA_TALAO_ANULADO, "
                                  "AT_DATA_ANULACAO_TALAO, AT_DATA_REFERENCIA, AT_MODALIDADE, AT_CD_RUBRICA_COM, "
                                  "AT_VALOR_ANULADO) VALUES ('601', :M, :E, :O, :U, :R, :G, :F, :N, :D, :DA, :REF, "
                                  ":MOD, :C, :V)"));
        conta = 0;
        for (int i = 0; i < at.size(); ++i) {
            if (digitos(at.text(i, 1)) != 3 || at.text(i, 1).size() != 3)
                continue;
            ++conta;
            gauge1(conta * 100 / at.size());
            const QString rubrica = campo(at, i, 5, 15);
            rotulo(s("Inserindo Talões de Receita: ") + rubrica.left(12));
            eventos();
            a.bind({{s("M"), campo(at, i, 1, 3)},
                    {s("E"), inteiro(campo(at, i, 2, 6))},
                    {s("O"), campo(at, i, 3, 2)},
                    {s("U"), campo(at, i, 4, 4).left(2)},
                    {s("R"), rubrica.left(12)},
                    {s("G"), campo(at, i, 6, 1)},
                    {s("F"), campo(at, i, 7, 2).left(2)},
                    {s("N"), campo(at, i, 8, 8)},
                    {s("D"), dia(campo(at, i, 9, 20))},
                    {s("DA"), dia(campo(at, i, 10, 20))},
                    {s("REF"), inteiro(campo(at, i, 11, 6))},
                    {s("MOD"), campo(at, i, 12, 1)},
                    {s("C"), rubrica.mid(12, 3)}});
            // The value keeps the sign it arrived with. historicoReceita subtracts it, so a
            // positive annulment lowers the month's revenue.
            a.bind(s("V"), ValorTribunal(campo(at, i, 13, 20)));
            a.exec();
        }
    }

    // 11-13. The exercise's revenue history from two grouped sums.
    void historicoReceita()
    {
        // The year is bound as a number here and as text for HISTORICO_RECEITA below; the inserts
        // further down bind each table's year the same way. Other years' rows stay.
        m_db.exec(s("DELETE FROM HISTORICO_RECEITA_EXERCICIOS WHERE HREEXERCICIO = :E"), {{s("E"), m_ano.toInt()}});
        m_db.exec(s("DELETE FROM HISTORICO_RECEITA WHERE HISRECEXERCICIO = :E"), {{s("E"), m_ano}});
        // code → month → (receipts, gross receipts); code → month → annulled
        std::map<QString, std::map<int, std::pair<Currency, Currency>>> recebido;
        // Maps the full code back to its first twelve characters, which are what labels and
        // findings show.
        std::map<QString, QString> itens;
        {
            platform::Query q = m_db.query(s("SELECT TR_CODIGO_RUBRICA, TR_CD_RUBRICA_COM, TR_DATA_REFERENCIA, "
                                             "SUM(TR_VALOR), SUM(TR_VALOR - AT_VALOR) FROM REO_TR GROUP BY 1, 2, 3"));
            q.exec();
            while (q.next()) {
                const QString item = q.value(0).toString();
                // Joining the parts cannot merge two groups: receitas fills the second part only
                // when the first has all twelve characters. That is why the sums below can be
                // assigned instead of added.
                const QString codigo = item + q.value(1).toString();
                itens[codigo] = item;
                recebido[codigo][q.value(2).toInt()] = {Currency::fromVariant(q.value(3)),
                                                        Currency::fromVariant(q.value(4))};
            }
        }
        // Keyed by the same joined code and by reference month, so that an annulment meets the
        // receipts of its own code and month.
        QHash<QString, QHash<int, Currency>> anulado;
        {
            platform::Query q = m_db.query(s("SELECT AT_CODIGO_RUBRICA || AT_CD_RUBRICA_COM, AT_DATA_REFERENCIA, "
                                             "SUM(AT_VALOR_ANULADO) FROM REO_AT GROUP BY 1, 2"));
            q.exec();
            while (q.next())
                anulado[q.value(0).toString()][q.value(1).toInt()] = Currency::fromVariant(q.value(2));
        }
        // Builds twelve matching pairs of column and placeholder, ", HISRECMES01" with ", :M01" up
        // to 12. Both texts must run in the same order, since the insert pairs them by position.
        QString colunas, valores;
        for (int m = 1; m <= 12; ++m) {
            colunas += s(", HISRECMES") + mes2(m);
            valores += s(", :M") + mes2(m);
        }
        platform::Query linha(m_db, s("INSERT INTO HISTORICO_RECEITA (HISRECCOD, HISRECEXERCICIO, HISRECCODRECEITA")
                                        + colunas + s(") VALUES (:COD, :E, :R") + valores + u')');
        platform::Query mes(m_db, s("INSERT INTO HISTORICO_RECEITA_EXERCICIOS (HREEXERCICIO, HREMES, HRENATUREZA, "
                                    "HRERPPS, HREARRECADADO, HRENATUREZAORIGEM) VALUES (:E, :M, :R, 1, :V, '')"));
        gauge1(0);
        eventos();
        const int total = int(recebido.size());
        int conta = 0;
        const int ano = m_ano.toInt();
        for (const auto &[codigo, meses] : recebido) {
            const QString item = itens[codigo];
            rotulo(s("Inserindo Histórico de Receita:") + item);
            // The counter drives the gauge and is also stored as HISRECCOD. The map is sorted, so
            // the numbers 1, 2, 3 follow the ascending order of the codes.
            ++conta;
            gauge1(conta * 100 / total);
            eventos();
            linha.bind({{s("COD"), conta}, {s("E"), m_ano}, {s("R"), codigo}});
            for (int m = 1; m <= 12; ++m) {
                // Year and month form a number like the stored reference: 2015 * 100 + 3 = 201503.
                // Rows whose reference lies outside these twelve values are not picked up.
                const int referencia = ano * 100 + m;
                const auto r = meses.find(referencia);
                const Currency recebidoMes = r == meses.end() ? Currency() : r->second.first;
                // All twelve placeholders are bound, with a missing receipt or annulment counting
                // as zero. Receipts of 100.00 with 30.00 annulled give 70.00; an annulment in a
                // month without receipts gives -30.00.
                linha.bind(s("M") + mes2(m), recebidoMes - anulado.value(codigo).value(referencia));
            }
            insereHistorico(linha, true, item, 0);
            for (int m = 1; m <= 12; ++m) {
                const auto r = meses.find(ano * 100 + m);
                // The monthly table gets no row for a month without receipts or with a zero sum,
                // while the yearly row above holds a zero in that column.
                if (r == meses.end() || r->second.second.isZero())
                    continue;
                mes.bind({{s("E"), ano}, {s("M"), m}, {s("R"), codigo}});
                mes.bind(s("V"), r->second.second);
                insereHistorico(mes, true, item, 0);
            }
        }
    }

    // The units walked by the commitment and liquidation steps.
    std::vector<std::pair<QString, QString>> unidadesDoFiltro()
    {
        // The filter has the form "OO/UU" and its first two characters are used: "05/01" selects
        // the units of organ "05". A blank filter trims to empty and selects every unit.
        const QString orgao = m_ctx.janela.unidade.left(2).trimmed();
        std::vector<std::pair<QString, QString>> r;
        platform::Query q = m_db.query(s("SELECT UO_CODIGO_ORGAO, UO_CODIGO_UNIDADE FROM REO_UO ORDER BY "
                                         "UO_CODIGO_ORGAO, UO_CODIGO_UNIDADE"));
        q.exec();
        while (q.next())
            if (orgao.isEmpty() || q.value(0).toString() == orgao)
                r.emplace_back(q.value(0).toString(), q.value(1).toString());
        // Counts all stored units, not just the selected ones, so with a filter the gauges stop
        // early: 3 units of 60 reach 5.
        m_totalUnidades = int(m_db.scalar(s("SELECT COUNT(*) FROM REO_UO")).toLongLong());
        return r;
    }

    // Commitments per unit and month, then their annulments.
    void empenhos()
    {
        m_db.exec(s("DELETE FROM REO_NE"));
        m_db.exec(s("DELETE FROM REO_AE"));
        gauge2(0);
        gauge1(0);
        const QString orgao = m_ctx.janela.unidade.left(2).trimmed();
        platform::Query q(m_db, s("INSERT INTO REO_NE (NE_TIPO_DOCUMENTO, NE_CODIGO_MUNICIPIO, NE_EXERCICIO, "
                                  "NE_CODIGO_ORGAO, NE_CODIGO_UNIDADE, NE_DATA_EMPENHO, NE_EMPENHO, "
                                  "NE_DATA_REFERENCIA, NE_CODIGO_FUNCAO, NE_CODIGO_SUBFUCAO, NE_CODIGO_PROGRAMA, "
                                  "NE_CODIGO_PA, NE_NUMERO_PA, NE_NUMERO_SUBPA, NE_ELEMENTO, NE_MODALIDADE_EMPENHO, "
                                  "NE_HISTORICO, NE_SALDO_ANT_DOTACAO, NE_VALOR_EMPENHO, NE_COMPETENCIA, "
                                  "NE_GRUPO_FONTE, NE_ESPECIFICA_FONTE) VALUES ('601', :C1, :C2, :C3, :C4, :C5, :C6, "
                                  ":C7, :C8, :C9, :C10, :C11, :C12, :C13, :C14, :C15, :C16, :C17, :C18, :COMP, :C39, "
                                  ":C40)"));
        int contadas = 0;
        // The list is built once, before the first pass, which also sets m_totalUnidades for the
        // gauge below. Being a copy in memory, it leaves no query open on REO_UO during the
        // downloads.
        for (const auto &[o, u] : unidadesDoFiltro()) {
            ++contadas;
            gauge2(m_totalUnidades ? contadas * 100 / m_totalUnidades : 0);
            // One request is made per unit and month, so 10 units take 120 requests. Any of them
            // failing ends the run with the message.
            for (int m = 1; m <= 12; ++m) {
                gauge1(m * 100 / 12);
                rotulo(s("Importando Notas de Empenho Unidade:") + o + u'-' + u + s(" - Mês:") + mes2(m));
                eventos();
                const platform::CsvFile f = baixa("/sim/1_0/notas_empenhos.csv",
                                                  {{s("codigo_municipio"), m_ctx.janela.codigoMunicipio},
                                                   {s("data_referencia_empenho"), m_ano + mes2(m)},
                                                   {s("codigo_orgao"), o},
                                                   {s("codigo_unidade"), u}},
                                                  "ne.csv", false, SemConexao);
                // Widths of columns 1 to 18, where entry n - 1 belongs to column n. A new column
                // in this range must be inserted at its own place; columns 39 and 40 carry their
                // widths in the bind below.
                static const int larguras[] = {3, 6, 2, 2, 20, 8, 6, 2, 3, 4, 1, 3, 4, 8, 1, 510, 20, 20};
                for (int i = 0; i < f.size(); ++i) {
                    if (digitos(f.text(i, 1)) != 3 || f.text(i, 1).size() != 3)
                        continue;
                    const auto c = [&](int n) { return campo(f, i, n, larguras[n - 1]); };
                    // COMP is the month that was requested, while C7 is the reference month stated
                    // in the row itself. The history sums group by the latter.
                    q.bind({{s("C1"), c(1)},
                            {s("C2"), inteiro(c(2))},
                            {s("C3"), c(3)},
                            {s("C4"), c(4).left(2)},
                            {s("C5"), dia(c(5))},
                            {s("C6"), c(6)},
                            {s("C7"), inteiro(c(7))},
                            {s("C8"), c(8)},
                            {s("C9"), c(9)},
                            {s("C10"), c(10)},
                            {s("C11"), c(11)},
                            {s("C12"), c(12)},
                            {s("C13"), c(13)},
                            {s("C14"), c(14)},
                            {s("C15"), c(15)},
                            {s("C16"), c(16)},
                            {s("COMP"), mes2(m)},
                            {s("C39"), campo(f, i, 39, 1)},
                            {s("C40"), campo(f, i, 40, 2).left(2)}});
                    q.bind(s("C17"), ValorTribunal(c(17)));
                    q.bind(s("C18"), ValorTribunal(c(18)));
                    q.exec();
                }
            }
        }
        // Annulments are fetched in one request for the whole year, narrowed to the organ when a
        // filter is set, so they cover the same organ as the commitments loaded above.
        std::vector<std::pair<QString, QString>> chaves = exercicio();
        if (!orgao.isEmpty())
            chaves.emplace_back(s("codigo_orgao"), orgao);
        const platform::CsvFile ae = baixa("/sim/1_0/anulacoes_empenhos.csv", chaves, "ae.csv", true);
        rotulo(s("Cancelamento de Empenho"));
        platform::Query a(m_db, s("INSERT INTO REO_AE (AE_TIPO_DOCUMENTO, AE_CODIGO_MUNICIPIO, AE_EXERCICIO, "
                                  "AE_CODIGO_ORGAO, AE_CODIGO_UNIDADE, AE_DATA_EMPENHO, AE_EMPENHO, AE_NOTA_ANULADA, "
                                  "AE_DATA_REFERENCIA, AE_DATA_ANULACAO, AE_MODALIDADE, AE_HISTORICO, "
                                  "AE_VALOR_ANTERIOR, AE_VALOR_NOTA_ANULADO, TPENVIO) VALUES ('601', :C1, :C2, :C3, "
                                  ":C4, :C5, :C6, :C7, :C8, :C9, :C10, :C11, :C12, :C13, 'I')"));
        // There is no digit test on these rows, so each line read must hold valid dates and a
        // valid year; dia and inteiro throw on anything else.
        for (int i = 0; i < ae.size(); ++i) {
            a.bind({{s("C1"), campo(ae, i, 1, 3)},
                    {s("C2"), inteiro(campo(ae, i, 2, 6))},
                    {s("C3"), campo(ae, i, 3, 2)},
                    {s("C4"), campo(ae, i, 4, 4).left(2)},
                    {s("C5"), dia(campo(ae, i, 5, 20))},
                    {s("C6"), campo(ae, i, 6, 8)},
                    {s("C7"), campo(ae, i, 7, 8)},
                    {s("C8"), inteiro(campo(ae, i, 8, 6))},
                    {s("C9"), dia(campo(ae, i, 9, 20))},
                    {s("C10"), campo(ae, i, 10, 1)},
                    {s("C11"), campo(ae, i, 11, 255)}});
            a.bind(s("C12"), ValorTribunal(campo(ae, i, 12, 20)));
            a.bind(s("C13"), ValorTribunal(campo(ae, i, 13, 20)));
            a.exec();
        }
    }

    // Liquidations per unit, then their reversals.
    void liquidacoes()
    {
        rotulo(s("liquidação"));
        m_db.exec(s("DELETE FROM REO_LQ"));
        gauge2(0);
        gauge1(0);
        // The annulled value starts at 0 and is set by the reversals at the end of this step. All
        // liquidations must therefore be stored before the reversals are applied.
        platform::Query q(m_db, s("INSERT INTO REO_LQ (LQ_CODIGO_ORGAO, LQ_CODIGO_UNIDADE, LQ_EMPENHO, "
                                  "LQ_DATA_LIQUIDACAO, LQ_VALOR_LIQUIDADO, LQ_DATA_REFERENCIA, LQ_VALOR_ANULADO) VALUES "
                                  "(:O, :U, :N, :D, :V, :REF, 0)"));
        m_unidadesLiquidadas = 0;
        for (const auto &[o, u] : unidadesDoFiltro()) {
            ++m_unidadesLiquidadas;
            rotulo(s("Importando Liquidação: ") + o + u'-' + u);
            gauge1(m_totalUnidades ? m_unidadesLiquidadas * 100 / m_totalUnidades : 0);
            eventos();
            rotulo(s("Importando Notas de liquidação Orgão:") + o);
            eventos();
            std::vector<std::pair<QString, QString>> chaves = exercicio();
            chaves.emplace_back(s("codigo_orgao"), o);
            chaves.emplace_back(s("codigo_unidade"), u);
            const platform::CsvFile f = baixa("/sim/1_0/liquidacoes.csv", chaves, "lq.csv", false, SemConexao);
            for (int i = 0; i < f.size(); ++i) {
                rotulo(s("Inserindo Liquidações:") + campo(f, i, 6, 8));
                // Rows of any other organ or unit than the one requested are dropped, so a reply
                // that holds more than was asked for does not store the same liquidation under
                // several passes. A heading line falls out here too.
                if (campo(f, i, 3, 2) != o || campo(f, i, 4, 4).left(2) != u)
                    continue;
                q.bind({{s("O"), campo(f, i, 3, 2)},
                        {s("U"), campo(f, i, 4, 4).left(2)},
                        {s("N"), campo(f, i, 6, 8)},
                        {s("D"), dia(campo(f, i, 7, 20))},
                        {s("REF"), campo(f, i, 8, 6)}});
                q.bind(s("V"), ValorTribunal(campo(f, i, 11, 20)));
                // Just the insert is covered. A bad date or year is converted in the bind above,
                // outside this block, and still ends the run.
                try {
                    q.exec();
                } catch (const DatabaseError &) {
                    // A refused liquidation is left out.
                }
            }
        }
        const platform::CsvFile el = baixa("/sim/1_0/estornos_liquidacoes.csv", exercicio(), "el.csv", true);
        rotulo(s("Estorno de Liquidação"));
        // A reversal cancels the whole liquidation, whatever its own amount: 500.00 liquidated
        // gets 500.00 annulled, net 0. As the value is set and not added, a repeated reversal
        // changes nothing, and one without a stored liquidation touches no row.
        platform::Query e(m_db, s("UPDATE REO_LQ SET LQ_VALOR_ANULADO = LQ_VALOR_LIQUIDADO WHERE LQ_EMPENHO = :N AND "
                                  "LQ_DATA_LIQUIDACAO = :D AND LQ_CODIGO_ORGAO = :O AND LQ_CODIGO_UNIDADE = :U"));
        for (int i = 0; i < el.size(); ++i) {
            e.bind({{s("N"), campo(el, i, 6, 8)},
                    {s("D"), dia(campo(el, i, 7, 20))},
                    {s("O"), campo(el, i, 3, 2)},
                    {s("U"), campo(el, i, 4, 4).left(2)}});
            e.exec();
        }
    }

    // The exercise's expense history from grouped sums.
    void historicoDespesa()
    {
        m_db.exec(s("DELETE FROM HISTORICO_DESPESA_EXERCICIOS WHERE HDEEXERCICIO = :E"), {{s("E"), m_ano.toInt()}});
        m_db.exec(s("DELETE FROM HISTORICO_DESPESA WHERE HISDESPEXERCICIO = :E"), {{s("E"), m_ano}});
        const int ano = m_ano.toInt();
        using Terno = std::tuple<QString, QString, QString>;   // element, function, subfunction
        // Two groupings are kept side by side: by element for the yearly rows, and by element,
        // function and subfunction for the monthly ones.
        std::map<QString, QHash<int, Currency>> porElemento;
        std::map<Terno, QHash<int, Currency>> empenhado, liquidado;
        {
            // Indexing the map creates an empty entry, so an element with commitments but no
            // liquidation still gets its yearly row, with twelve zeros.
            platform::Query q = m_db.query(s("SELECT DISTINCT NE_ELEMENTO FROM REO_NE"));
            q.exec();
            while (q.next())
                porElemento[q.value(0).toString()];
        }
        {
            // The liquidations of the fetched commitments, by element, function,
            // subfunction and reference month (each pair of rows counted).
            platform::Query q = m_db.query(
                s("SELECT N.NE_ELEMENTO, N.NE_CODIGO_FUNCAO, N.NE_CODIGO_SUBFUCAO, L.LQ_DATA_REFERENCIA, "
                  "SUM(L.LQ_VALOR_LIQUIDADO - L.LQ_VALOR_ANULADO) FROM REO_NE N JOIN REO_LQ L ON L.LQ_EMPENHO = "
                  "N.NE_EMPENHO AND L.LQ_CODIGO_ORGAO = N.NE_CODIGO_ORGAO AND L.LQ_CODIGO_UNIDADE = "
                  "N.NE_CODIGO_UNIDADE GROUP BY 1, 2, 3, 4"));
            q.exec();
            while (q.next()) {
                const Currency v = Currency::fromVariant(q.value(4));
                const int referencia = q.value(3).toInt();
                // An element can come back under several functions, so its months are added up:
                // 100.00 in one function and 50.00 in another give 150.00 for the element.
                porElemento[q.value(0).toString()][referencia] += v;
                liquidado[{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()}][referencia] += v;
            }
        }
        {
            platform::Query q = m_db.query(s("SELECT NE_ELEMENTO, NE_CODIGO_FUNCAO, NE_CODIGO_SUBFUCAO, "
                                             "NE_DATA_REFERENCIA, SUM(NE_VALOR_EMPENHO) FROM REO_NE GROUP BY 1, 2, 3, 4"));
            q.exec();
            while (q.next())
                empenhado[{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()}][q.value(3).toInt()] +=
                    Currency::fromVariant(q.value(4));
        }
        {
            // An annulment counts in the reference month of the commitment it annuls.
            platform::Query q = m_db.query(
                s("SELECT N.NE_ELEMENTO, N.NE_CODIGO_FUNCAO, N.NE_CODIGO_SUBFUCAO, N.NE_DATA_REFERENCIA, "
                  "SUM(A.AE_VALOR_NOTA_ANULADO) FROM REO_AE A JOIN REO_NE N ON A.AE_EMPENHO = N.NE_EMPENHO AND "
                  "A.AE_DATA_EMPENHO = N.NE_DATA_EMPENHO AND A.AE_CODIGO_ORGAO = N.NE_CODIGO_ORGAO AND "
                  "A.AE_CODIGO_UNIDADE = N.NE_CODIGO_UNIDADE GROUP BY 1, 2, 3, 4"));
            q.exec();
            // Must follow the loading of the commitment sums, from which it subtracts: 1000.00
            // committed in March with 200.00 annulled in May leaves 800.00 in March.
            while (q.next())
                empenhado[{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()}][q.value(3).toInt()] -=
                    Currency::fromVariant(q.value(4));
        }
        QString colunas, valores;
        for (int m = 1; m <= 12; ++m) {
            colunas += s(", HISDESPMES") + mes2(m);
            valores += s(", :M") + mes2(m);
        }
        platform::Query linha(m_db, s("INSERT INTO HISTORICO_DESPESA (HISDESPCOD, HISDESPEXERCICIO, HISDESPCODDOT, "
                                      "HISTIPO")
                                        + colunas + s(") VALUES (:COD, :E, :EL, 1") + valores + u')');
        gauge1(0);
        gauge2(0);
        const int total = int(porElemento.size());
        int conta = 0;
        for (const auto &[elemento, meses] : porElemento) {
            ++conta;
            rotulo(s("Inserindo Liquidações:"));
            gauge1(conta * 100 / total);
            linha.bind({{s("COD"), conta}, {s("E"), m_ano}, {s("EL"), elemento}});
            // The yearly expense row holds net liquidated values, not commitments; a month without
            // liquidations is bound as zero.
            for (int m = 1; m <= 12; ++m)
                linha.bind(s("M") + mes2(m), meses.value(ano * 100 + m));
            // A finding on an expense row carries the number of units walked by liquidacoes as its
            // line number; the revenue rows pass 0.
            insereHistorico(linha, false, elemento, m_unidadesLiquidadas);
        }
        platform::Query mes(m_db, s("INSERT INTO HISTORICO_DESPESA_EXERCICIOS (HDEEXERCICIO, HDEMES, HDEFUNCAO, "
                                    "HDESUBFUNCAO, HDENATUREZA, HDERPPS, HDEEMPENHADO, HDELIQUIDADO) VALUES (:E, :M, "
                                    ":F, :S, :N, 1, :EMP, :LIQ)"));
        std::map<Terno, bool> ternos;
        // The triples of the commitments are enough: the liquidation sums come from a join with
        // REO_NE, so they hold no triple that is missing here.
        for (const auto &[t, v] : empenhado)
            ternos[t];
        conta = 0;
        gauge1(0);
        for (const auto &[t, _] : ternos) {
            ++conta;
            rotulo(s("Inserindo Liquidações:"));
            gauge1(total ? conta * 100 / total : 0);
            for (int m = 1; m <= 12; ++m) {
                const Currency emp = empenhado[t].value(ano * 100 + m);
                // Looked up with find because a triple may have commitments and no liquidation; it
                // then counts as zero.
                const auto l = liquidado.find(t);
                const Currency liq = l == liquidado.end() ? Currency() : l->second.value(ano * 100 + m);
                // A month is written only when both values together are above zero. Commitments of
                // 0.00 with 300.00 liquidated are kept, while -200.00 with 150.00, or two zeros,
                // are skipped.
                if (!(emp + liq > Currency()))
                    continue;
                mes.bind({{s("E"), ano},
                          {s("M"), m},
                          {s("F"), std::get<1>(t)},
                          {s("S"), std::get<2>(t)},
                          {s("N"), std::get<0>(t)}});
                mes.bind(s("EMP"), emp);
                mes.bind(s("LIQ"), liq);
                insereHistorico(mes, false, std::get<0>(t), m_unidadesLiquidadas);
            }
        }
    }

    ContextoRreoTribunal &m_ctx;
    platform::Database &m_db;
    platform::ClienteWeb &m_cliente;
    QString m_ano;
    QString m_host;
    // Set by unidadesDoFiltro and still 0 before its first call or when no unit was stored, which
    // is why the gauge divisions test it.
    int m_totalUnidades = 0;
    // Reset and counted by liquidacoes, then read by historicoDespesa for its findings.
    int m_unidadesLiquidadas = 0;
};

} // namespace

// Runs the whole import before returning, and the object lives only for this call. Web, database
// and conversion errors that the steps do not handle reach the caller.
void ImportaHistoricoTribunal(ContextoRreoTribunal &ctx, platform::Database &db, platform::ClienteWeb &cliente)
{
    Historico(ctx, db, cliente).executa();
}
