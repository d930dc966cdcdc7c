/*
 * Drives the SIAI export: GeraSiai walks an ordered list of steps, looks up the writer registered
 * under each step's name and runs it. A writer builds an EscritaAnexoSiai, which clears the line
 * buffer and counters in ContextoSiai and adds the header; it then appends rows, and conclui adds
 * the trailer and writes the buffer to disk. Period, running numbers, buffered lines and cached
 * liquidations are shared through the context, so one annex must be concluded before the next
 * begins on it. DefineBimestreSiai has to come before the writers, since headers and queries use
 * the period it sets.
 */
#include "SiaiAnexos.h"

#include "courts/SiaiAnexo11.h"
#include "courts/SiaiDocumentos.h"
#include "courts/SiaiExecucao.h"
#include "courts/SiaiReceitaPessoal.h"

#include "platform/Achados.h"
#include "platform/CurrencyQuotient.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/Dates.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <optional>

namespace courts {

using namespace Qt::StringLiterals;

// --- Context -------------------------------------------------------------------

void ContextoSiai::etapa(const QString &texto) const
{
    // An unset callback makes the call do nothing, so writers report without checking whether
    // anyone listens. The other reporters below follow the same rule.
    if (mostraEtapa)
        mostraEtapa(texto);
}

void ContextoSiai::progressoAnexo(int porcento) const
{
    if (mostraProgressoAnexo)
        mostraProgressoAnexo(porcento);
}

void ContextoSiai::progressoGeral(int porcento) const
{
    if (mostraProgressoGeral)
        mostraProgressoGeral(porcento);
}

void ContextoSiai::eventos() const
{
    if (processaEventos)
        processaEventos();
}

QString PastaPadraoSiai(const QString &codigoTcm)
{
    return u"\\quarvo\\SIAI\\"_s + codigoTcm;
}

// Turns the stored backslash path into one for the running system. For \quarvo\SIAI\0123 the fixed
// part goes through mapFixedPath and "/0123" is appended unchanged.
QString PastaLocalSiai(const QString &pasta)
{
    // The fixed names map to the drive root; the court code after them is data
    // and keeps its case.
    static const QString fixa = u"\\quarvo\\SIAI"_s;
    // The fixed part must be followed by a backslash or the end of the text. Otherwise
    // \quarvo\SIAIX would match as well and lose its last letter to the remainder.
    if (pasta.startsWith(fixa, Qt::CaseInsensitive) &&
        (pasta.size() == fixa.size() || pasta.at(fixa.size()) == u'\\')) {
        QString resto = pasta.mid(fixa.size());
        resto.replace(u'\\', u'/');
        return platform::mapFixedPath(fixa) + resto;
    }
    return platform::mapFixedPath(pasta);
}

// Year, a zero and one digit: 2024 and bimester 3 give 202403. The bound to 0..9 keeps the last
// part a single digit, so a four-digit year always gives six characters.
QString CompetenciaSiai(int exercicio, int bimestre)
{
    return QString::number(exercicio) + u'0' + QString::number(qBound(0, bimestre, 9));
}

void DefineBimestreSiai(ContextoSiai &ctx)
{
    // Outside 1 to 6 the period already in the context stays as it is.
    if (ctx.Bimestre < 1 || ctx.Bimestre > 6)
        return;
    // A bimester ends in the month twice its number: bimester 3 gives month 6, so the period
    // starts on 1 May and its end is taken from June.
    const int mesFinal = ctx.Bimestre * 2;
    ctx.InicioBimestre = QDate(ctx.Exercicio, mesFinal - 1, 1);
    ctx.FimBimestre = UltimoDiaDoMes(QDate(ctx.Exercicio, mesFinal, 1));
    ctx.MesFinalBimestre = mesFinal;
    ctx.CompetenciaBimestre = CompetenciaSiai(ctx.Exercicio, ctx.Bimestre);
}

void GravaErroSiai(ContextoSiai &ctx, platform::Database &db, const QString &tabela, const QString &relacao,
                   const QString &campo, const QString &erro, const QString &ocorrencia1,
                   const QString &ocorrencia2)
{
    // The insertion object is reused from one finding to the next and rebuilt when there is none
    // yet or when it belongs to another database object, which is compared by address.
    if (!ctx.insercaoErros || &ctx.insercaoErros->banco() != &db)
        ctx.insercaoErros = std::make_shared<InsercaoAchados>(db, ModuloSiai);
    ctx.insercaoErros->insere(u"Erro"_s, tabela, relacao, campo, erro, ocorrencia1, ocorrencia2, ctx.RegistroAtualSiai,
                              std::nullopt);
    ctx.eventos();
}

const std::vector<LiquidacaoAgrupadaSiai> &LiquidacoesDoBimestreSiai(ContextoSiai &ctx, platform::Database &db)
{
    // The cache is matched by the two dates alone, which is why GeraSiai drops it at the start of
    // a run. The returned reference points into the object held by the context and ends with it
    // when the cache is replaced or reset.
    const auto &l = ctx.liquidacoes;
    if (l && l->inicio == ctx.InicioBimestre && l->fim == ctx.FimBimestre)
        return l->grupos;
    auto lidas = std::make_shared<LiquidacoesSiai>();
    lidas->inicio = ctx.InicioBimestre;
    lidas->fim = ctx.FimBimestre;
    // Grouped by the texts' lengths too: the database's comparison ignores
    // trailing blanks, the annexes' tests do not all.
    platform::Query q = db.query(
        u"SELECT E.EMPDOTACAO, E.EMPSUBFUNCAO, E.EMPNATUREZA, E.EMPFUNDEB, "
        "SUM(CASE WHEN L.LIQDATA >= :DTI THEN L.LIQVALOR END), SUM(L.LIQVALOR) "
        "FROM LIQUIDACAO L JOIN EMPENHO E ON E.EMPCOD = L.LIQEMPENHO WHERE L.LIQDATA <= :DTF "
        "GROUP BY E.EMPDOTACAO, E.EMPSUBFUNCAO, CHAR_LENGTH(E.EMPSUBFUNCAO), E.EMPNATUREZA, "
        "CHAR_LENGTH(E.EMPNATUREZA), E.EMPFUNDEB"_s);
    // With an invalid start date null is bound. The comparison is then never true, so the bimester
    // sum has no values while the sum up to the end date is unaffected.
    q.bind(u"DTI"_s, ctx.InicioBimestre.isValid() ? QVariant(ctx.InicioBimestre) : QVariant())
        .bind(u"DTF"_s, ctx.FimBimestre)
        .exec();
    while (q.next())
        lidas->grupos.push_back({q.value(0), q.value(1), q.value(2), q.value(3), q.money(4), q.money(5)});
    // Stored after the loop, so a read that throws halfway leaves no incomplete list in the cache.
    ctx.liquidacoes = lidas;
    return lidas->grupos;
}

// --- The annex frame ---------------------------------------------------------

QString CabecalhoSiai(const ContextoSiai &ctx, const AnexoSiai &anexo)
{
    QString linha = MontaLinha({Literal(anexo.literal),
                                Livre(ctx.CompetenciaBimestre),
                                Literal(ctx.Reenvio ? u"R"_s : u"O"_s),
                                Livre(ctx.DataGeracao),
                                Livre(ctx.agora().toString(u"hh:mm:ss"_s)),
                                Texto(4, ctx.CodigoTcm),
                                Texto(100, ctx.NomeUnidadeGestora)});
    // A negative count means a header without blanks and without a running number; zero still
    // prints the number.
    if (anexo.brancosCabecalho >= 0) {
        AcrescentaCampo(linha, Brancos(anexo.brancosCabecalho));
        AcrescentaCampo(linha, NumeroLinha(ctx.SequenciaLinhaSiai));
    }
    return linha;
}

// --- The statements' rows ------------------------------------------------------

CampoFixo ValorSiai(const Currency &valor)
{
    return Valor(valor, 14);
}

// Takes the same width of 14 as ValorSiai, so a fixed text can fill a value column of a statement
// row.
CampoFixo TextoValorSiai(const QString &texto)
{
    return Codigo(14, texto);
}

QString LinhaDemonstrativoSiai(int linha, const std::vector<CampoFixo> &valores, int brancos, int numero)
{
    QString texto = MontaLinha({Literal(u"1 "_s), Texto(9, QString::number(linha))});
    for (const CampoFixo &valor : valores)
        AcrescentaCampo(texto, valor);
    // A negative number leaves out the trailing blanks too, and brancos then has no effect.
    if (numero >= 0) {
        AcrescentaCampo(texto, Brancos(brancos));
        AcrescentaCampo(texto, NumeroLinha(numero));
    }
    return texto;
}

// A zero total gives zero instead of a division by zero. The result keeps four decimals, not
// cents: 1 of 3 gives 33.3333.
Currency PercentualSiai(const Currency &parte, const Currency &todo)
{
    return todo.isZero() ? Currency() : quotient(parte, 100, todo, QuotientRounding::UnitsHalfEven);
}

EscritaAnexoSiai::EscritaAnexoSiai(ContextoSiai &ctx, const AnexoSiai &anexo)
    : m_ctx(ctx), m_anexo(anexo)
{
    ctx.etapa(anexo.etapa);
    if (ctx.mostraContagem)
        ctx.mostraContagem(anexo.contagem);
    // Discards whatever the previous annex buffered, so its conclui must have run by now.
    ctx.ArquivoSiai = platform::AnsiLines();
    ctx.TotalRegistrosSiai = 0;
    // The header is the first row and the first numbered line.
    ctx.RegistroAtualSiai = 1;
    // Has to be set before CabecalhoSiai, which prints this number in the header.
    ctx.SequenciaLinhaSiai = 1;
    const QString cabecalho = CabecalhoSiai(ctx, anexo);
    m_tamanhoCabecalho = int(cabecalho.size());
    ctx.ArquivoSiai << cabecalho;
}

void EscritaAnexoSiai::total(int registros)
{
    m_ctx.TotalRegistrosSiai = registros;
}

void EscritaAnexoSiai::registro()
{
    ++m_ctx.RegistroAtualSiai;
    const int total = m_ctx.TotalRegistrosSiai;
    // The 64-bit product keeps counts above some 21 million from overflowing an int. The upper
    // bound is needed because the counter starts at 1 for the header: with a total of 10 the tenth
    // record makes it 11, and 110 is shown as 100.
    m_ctx.progressoAnexo(total > 0 ? qBound(0, int(qint64(m_ctx.RegistroAtualSiai) * 100 / total), 100) : 100);
}

// The running number is not advanced here. Callers step it themselves, as CC26Click does before
// the row and MDE11Click after it.
void EscritaAnexoSiai::linha(const QString &texto)
{
    m_ctx.ArquivoSiai << texto;
    m_ctx.eventos();
}

void EscritaAnexoSiai::secao(platform::Database &db, const QString &etapa, const QString &contagem,
                             const QString &selecao, const platform::Params &parametros,
                             const std::function<QString(const platform::Query &)> &linha)
{
    // Each statement takes the parameters it names: the count may leave some out.
    const auto seus = [&parametros](const QString &sql) {
        const QStringList nomes = platform::parameterNames(sql);
        platform::Params p;
        for (const auto &parametro : parametros)
            if (nomes.contains(parametro.first, Qt::CaseInsensitive))
                p.push_back(parametro);
        return p;
    };
    m_ctx.etapa(etapa);
    // Without a count the bar stays full.
    total(contagem.isEmpty() ? 0 : db.scalar(contagem, seus(contagem)).toInt());
    platform::Query q = db.query(selecao);
    q.bind(seus(selecao)).exec();
    while (q.next()) {
        registro();
        // The parameter hides the member function of the same name, hence this->. The inner call
        // builds the text from the query's row, the outer one appends it.
        this->linha(linha(q));
    }
}

QVariant ValorDaLinhaSiai(const platform::Query &q, const QString &fonte, const QHash<QString, QVariant> &proprios)
{
    // A value supplied by the caller wins over the query's column, even when it is null. The query
    // is asked only for names missing from the map, so a source need not be a column.
    const auto it = proprios.constFind(fonte);
    return it != proprios.cend() ? *it : q.value(fonte);
}

void EscritaAnexoSiai::conclui()
{
    if (m_anexo.rodapeNumerado) {
        // Advanced before printing, so the trailer's number is one above the counter on entry.
        // With Anexo11's 10 header blanks the line is "9", 149 blanks and the number.
        ++m_ctx.SequenciaLinhaSiai;
        // 140 characters, the blanks and the number: "9" and 139 more blanks.
        m_ctx.ArquivoSiai << MontaLinha({Literal(u"9"_s), Brancos(139 + m_anexo.brancosCabecalho),
                                         NumeroLinha(m_ctx.SequenciaLinhaSiai)});
    } else {
        m_ctx.ArquivoSiai << u"9"_s;
    }
    // Rows stay in memory until this point, so a writer that throws earlier has not touched the
    // file on disk.
    platform::writeAnsiFile(caminho(), m_ctx.ArquivoSiai);
}

void EscritaAnexoSiai::descarta()
{
    // A file that does not exist counts as discarded; the exception is for one that exists and
    // cannot be removed.
    const QString arquivo = caminho();
    if (QFile::exists(arquivo) && !QFile::remove(arquivo))
        throw FileError(u"Não foi possível remover o arquivo %1"_s.arg(QDir::toNativeSeparators(arquivo)));
}

QString EscritaAnexoSiai::caminho() const
{
    return PastaLocalSiai(m_ctx.PastaSaida) + u'/' + m_anexo.arquivo;
}

// --- The run -------------------------------------------------------------------

void RegistroEscritoresSiai::registra(const QString &botao, EscritorSiai escritor)
{
    // Registering a name again replaces its writer.
    m_escritores[botao] = std::move(escritor);
}

// Returns null for an unknown name, which GeraSiai records as a finding before going on with the
// next step.
const EscritorSiai *RegistroEscritoresSiai::procura(const QString &botao) const
{
    const auto it = m_escritores.find(botao);
    return it == m_escritores.end() ? nullptr : &it->second;
}

RegistroEscritoresSiai &EscritoresSiai()
{
    // Built once, on first use. The names must match those in PassosSiai exactly, capitals
    // included, or the step is reported as unavailable.
    static RegistroEscritoresSiai registro = [] {
        RegistroEscritoresSiai r;
        r.registra(u"CC26"_s, CC26Click);
        r.registra(u"Anexo1"_s, Anexo1Click);
        r.registra(u"anexo2"_s, anexo2Click);
        r.registra(u"despfunc"_s, despfuncClick);
        r.registra(u"DRPrev"_s, DRPrevClick);
        r.registra(u"RP7"_s, RP7Click);
        r.registra(u"RN5"_s, RN5Click);
        r.registra(u"rcl3"_s, rcl3Click);
        r.registra(u"CNV21"_s, CNV21Click);
        r.registra(u"MDE11"_s, MDE11Click);
        r.registra(u"A15DP"_s, A15DPClick);
        r.registra(u"Emp14"_s, Emp14Click);
        r.registra(u"UGestoras"_s, UGestorasClick);
        r.registra(u"Lic13"_s, Lic13Click);
        return r;
    }();
    return registro;
}

const std::vector<PassoSiai> &PassosSiai()
{
    // This order is the run order, not the registry's. The flag limits a step to entities of type
    // "1", and the number is the bar position once the step is over.
    static const std::vector<PassoSiai> passos = {
        {u"CC26"_s, false, 5},     {u"Anexo1"_s, false, 11},    {u"anexo2"_s, false, 17},
        {u"despfunc"_s, false, 23}, {u"rcl3"_s, false, 29},     {u"DRPrev"_s, false, 35},
        {u"Emp14"_s, false, 41},   {u"RP7"_s, false, 47},       {u"RN5"_s, true, 52},
        {u"UGestoras"_s, false, 58}, {u"CNV21"_s, false, 64},   {u"MDE11"_s, true, 70},
        {u"A15DP"_s, false, 76},   {u"Lic13"_s, false, 82},
    };
    return passos;
}

namespace {

void criaPasta(const QString &pasta)
{
    // mkpath creates missing parents and accepts a folder that already exists, so repeated runs
    // pass. An empty path is refused here.
    const QString local = PastaLocalSiai(pasta);
    if (local.isEmpty() || !QDir().mkpath(local))
        throw FileError(u"Não foi possível criar a pasta %1"_s.arg(pasta));
}

}

// A blank code ends the run before the database is touched. An exception from a step reaches the
// caller, and the closing message is then not shown.
FimSiai GeraSiai(ContextoSiai &ctx, platform::Database &db, const RegistroEscritoresSiai &escritores,
                 const std::function<void()> &relatorioErros)
{
    ctx.progressoGeral(0);
    const QString codigo = ctx.CodigoTcm.trimmed();
    if (codigo.isEmpty()) {
        platform::prompt().message(QGuiApplication::applicationDisplayName(), u"Código da Entidade inválido "_s,
                                   platform::PromptIcon::None);
        return FimSiai::CodigoInvalido;
    }
    // The steps run in one transaction. A failing step ends the run, but what
    // the earlier steps wrote (their findings, the stored code) is committed
    // before the failure goes on, as a statement-by-statement run would keep it.
    ctx.execucaoDotacoes.reset();
    // Figures cached by an earlier run may no longer match the tables.
    ctx.liquidacoes.reset();
    std::optional<platform::Transaction> transacao;
    // When the caller already has a transaction open, the steps run inside it and the commit is
    // left to the caller.
    if (!db.inTransaction())
        transacao.emplace(db);
    bool prefeitura = false;
    try {
        db.exec(u"UPDATE UNIDADEGESTORA SET UNICODTCM=:PARAM1 WHERE UNICOD=:PCOD"_s,
                {{u"PARAM1"_s, codigo}, {u"PCOD"_s, ctx.UnidadeGestoraSiai}});
        // Only this module's findings: another workstation's SIM keeps its own.
        db.exec(u"DELETE FROM SIM_ERROS WHERE MODULO = :MODULO"_s, {{u"MODULO"_s, ModuloSiai}});
        // Done before the first step, so a folder that cannot be created stops the run before any
        // annex is built.
        criaPasta(ctx.PastaSaida);
        DefineBimestreSiai(ctx);

        prefeitura = ctx.TipoEntidadeSiai == u"1"_s;
        for (const PassoSiai &passo : PassosSiai()) {
            if (!passo.soPrefeitura || prefeitura) {
                if (const EscritorSiai *escritor = escritores.procura(passo.botao)) {
                    (*escritor)(ctx, db);
                } else {
                    GravaErroSiai(ctx, db, u"Arquivos do SIAI"_s, u"Geradores"_s, passo.botao,
                                  u"Gerador "_s + passo.botao + u" indisponível"_s, passo.botao, QString());
                }
            }
            // Moved for skipped steps too, so the bar follows the same positions for every type of
            // entity.
            ctx.progressoGeral(passo.posicao);
            ctx.eventos();
        }
    } catch (...) {
        if (transacao) {
            try {
                transacao->commit();
            } catch (const DatabaseError &) {
                // The transaction itself failed: it rolls back; the first failure is the one shown.
            }
        }
        // Rethrows the step's exception; a DatabaseError from the commit above does not replace
        // it.
        throw;
    }
    if (transacao)
        transacao->commit();
    // The last step leaves the bar at 82; these calls take it on to 100.
    if (prefeitura) {
        for (const int posicao : {88, 94, 100})
            ctx.progressoGeral(posicao);
    }

    // The report needs both a finding marked 'Erro' for this module and a callback. The closing
    // message follows in either case.
    if (db.exists(u"SELECT 1 FROM SIM_ERROS WHERE OCORRENCIA3 = 'Erro' AND MODULO = :MODULO"_s,
                  {{u"MODULO"_s, ModuloSiai}}) &&
        relatorioErros)
        relatorioErros();
    platform::prompt().message(QGuiApplication::applicationDisplayName(),
                               u"Arquivo Gerado com Sucesso! Arquivos salvos na Pasta "_s + ctx.PastaSaida,
                               platform::PromptIcon::None);
    return FimSiai::Concluida;
}

// --- Annex 26 ------------------------------------------------------------------

const AnexoSiai Anexo26{u"ANEXO 26 - Cadastro de Contas Correntes"_s, u"11 de 14:"_s, u"0ANEXO26   "_s,
                        u"ANEXO26.TXT"_s, 10, false};

namespace {

// The quoted names are the keys by which LinhaAnexo26 is asked for values, so both must change
// together. With the two-character literal the widths add up to 410.
const LayoutFixo LayoutAnexo26 = {
    {TipoCampo::Literal, 0, u"1 "_s, {}},
    {TipoCampo::Codigo, 3, u"BANCO"_s, {}},
    {TipoCampo::Texto, 50, u"AGENCIA"_s, {}},
    {TipoCampo::Texto, 50, u"CONTA"_s, {}},
    {TipoCampo::Texto, 50, u"UNIDADE"_s, {}},
    {TipoCampo::Texto, 255, u"MUNICIPIO"_s, {}},
};

}

QString LinhaAnexo26(const QVariant &banco, const QVariant &agencia, const QVariant &conta,
                     const QString &unidade, const QString &municipio)
{
    return MontaLinha(LayoutAnexo26, [&](const QString &fonte) -> QVariant {
        if (fonte == u"BANCO"_s)
            return banco;
        if (fonte == u"AGENCIA"_s)
            return agencia;
        if (fonte == u"CONTA"_s)
            return conta;
        if (fonte == u"UNIDADE"_s)
            return unidade.left(50);
        // Reached for MUNICIPIO, the one name in the layout not tested above. A new field would
        // also end up here until it gets its own test.
        return municipio;
    });
}

void CC26Click(ContextoSiai &ctx, platform::Database &db)
{
    EscritaAnexoSiai escrita(ctx, Anexo26);
    ctx.progressoAnexo(100);
    escrita.total(db.scalar(u"SELECT COUNT(*) FROM CONTA C JOIN AGENCIA A ON A.AGECOD = C.CONAGENCIA"_s).toInt());
    // Undoes the header's count of 1, so the counter equals the number of accounts written so far.
    ctx.RegistroAtualSiai = 0;
    // The header already carries its number, and neither the rows nor this annex's plain "9"
    // trailer print one, so from here the value just counts rows.
    ctx.SequenciaLinhaSiai = 0;
    // A "Movimento" account is written with bank 001 whatever its own bank;
    // an account without a bank with 000.
    platform::Query q = db.query(
        u"SELECT COALESCE(CASE WHEN C.CONTIPO = 1 THEN 1 ELSE C.CONBANCO END, 0) AS BANCO, A.AGENUMERO, "
        "C.CONNUMERO, "
        "C.CONUNIDADEORCAMENTARIA "
        "FROM CONTA C "
        "JOIN AGENCIA A ON A.AGECOD = C.CONAGENCIA "
        "JOIN UND_ORC_UND_GES G ON G.UOGORGAO = C.CONORGAO AND G.UOGUNIDADE = C.CONUNIDADEORCAMENTARIA "
        "AND G.UOGUNIDADEGESTORA = :UNIDADE "
        "ORDER BY 1, A.AGENUMERO, C.CONNUMERO, C.CONCOD"_s);
    q.bind(u"UNIDADE"_s, ctx.UnidadeGestoraSiai).exec();
    // Rows come sorted by the computed bank, so accounts of type 1 appear under bank 1 and those
    // without a bank come first.
    while (q.next()) {
        escrita.registro();
        ++ctx.SequenciaLinhaSiai;
        escrita.linha(LinhaAnexo26(q.value(0), q.value(1), q.value(2), q.text(u"CONUNIDADEORCAMENTARIA"_s),
                                   ctx.MunicipioEntidade));
    }
    escrita.conclui();
}

}
