/*
 * Produces the SAGRES files of one competence. GeraSagres checks the accounts and the court code,
 * asks the writers what they lack, clears earlier output and runs the writers in the order of
 * OrdemSagres. For a file kind, a TipoSagres, EscreveTipoSagres stages the source rows in a table
 * under MESANO, reads them back as fixed-width lines and writes the file. Failed checks and
 * refused inserts become findings in SIM_ERROS, and their counts decide how the run ends.
 * ContextoSagres is the state they all share, so MesAno must be set before anything is staged,
 * read back or cleared.
 */
#include "SagresArquivos.h"

#include "platform/Achados.h"
#include "platform/AnsiText.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/Text.h"

#include <QDate>
#include <QDir>
#include <QGuiApplication>

#include <optional>
#include <tuple>

namespace courts {

using namespace Qt::StringLiterals;

namespace {

// Marks the FERIADO row that holds the court code. Reading and replacing both search by this text,
// so a change to it would leave codes already stored unfound.
const QString SufixoCodigo = u"- Sagres para esta data já Gerado"_s;
// The number of files GravaArquivoSagres takes as 100 percent: 13 written files show 25.
constexpr int PosicoesSagres = 52;

void mensagem(const QString &texto)
{
    platform::prompt().message(QGuiApplication::applicationDisplayName(), texto, platform::PromptIcon::None);
}

}

// --- Context, code row, findings -------------------------------------------

QStringList CompetenciasSagres()
{
    // The position is the competence number used everywhere: 0 for "Loa", 1 to 12 for the months,
    // 13 for the closing. OrdemSagres tests 1 and 13 by it.
    return {u"Loa"_s,   u"Janeiro"_s,  u"Fevereiro"_s, u"Março"_s,    u"Abril"_s,    u"Maio"_s,     u"Junho"_s,
            u"Julho"_s, u"Agosto"_s,   u"Setembro"_s,  u"Outubro"_s,  u"Novembro"_s, u"Dezembro"_s, u"Fechamemento"_s};
}

QString MesAnoSagres(int competencia, const QString &exercicio)
{
    // Competence 12 of exercise 2017 gives "122017". The competence comes first, so keys compared
    // as text sort by it before the year.
    return AlinhaTexto(2, u"0"_s, QString::number(competencia), u"I"_s) + exercicio;
}

bool CodigoSagresValido(const QString &codigo)
{
    return codigo.size() == 6 && SoNumeros(codigo) == codigo;
}

QString PastaSagres(const QString &codigo)
{
    return u"C:\\Sagres\\Sagres2017\\"_s + codigo + u"\\Importar"_s;
}

QString PastaLocalSagres(const QString &pasta)
{
    // GeraSagres stores a mapped folder in PastaSaida, and CaminhoArquivoSagres and
    // LimpaCompetenciaSagres map it again, so a path already mapped must come through unchanged.
    return platform::mapFixedPath(pasta);
}

// The code is the start of the description, before the suffix. If the stored code is shorter than
// six characters, part of the suffix falls within the six, and SoNumeros strips it. The lowest
// FERCODIGO wins among several rows, and no row gives an empty code.
QString LeCodigoSagres(platform::Database &db)
{
    const QVariant texto = db.scalar(u"SELECT FIRST 1 FERDESCRICAO FROM FERIADO WHERE FERTIPO = 99 "
                                     "AND FERDESCRICAO LIKE :SUFIXO ORDER BY FERCODIGO"_s,
                                     {{u"SUFIXO"_s, u"%"_s + SufixoCodigo}});
    return texto.isValid() ? SoNumeros(texto.toString().left(6)) : QString();
}

void GravaCodigoSagres(platform::Database &db, const QString &codigo, int exercicio)
{
    const QDate inicio(exercicio, 1, 1);
    // Deletion and insertion belong together: a failure between them would otherwise leave no code
    // stored.
    platform::inTransaction(db, [&] {
        db.exec(u"DELETE FROM FERIADO WHERE FERTIPO = 99 AND FERDESCRICAO LIKE :SUFIXO"_s,
                {{u"SUFIXO"_s, u"%"_s + SufixoCodigo}});
        db.exec(u"INSERT INTO FERIADO (FERCODIGO, FERDATA, FERDESCRICAO, FERTIPO, FERSITUACAO, FERORIGEM, "
                "FERDATAFINAL, FERUNIDADEORC) VALUES (GEN_ID(GEN_FERIADO_ID, 1), :DATA, :DESCRICAO, 99, '1', '1', "
                ":DATA, '')"_s,
                {{u"DATA"_s, inicio}, {u"DESCRICAO"_s, (codigo + SufixoCodigo).left(100)}});
    });
}

void GravaErroSagres(ContextoSagres &ctx, platform::Database &db, const QString &classe, const QString &tabela,
                     const QString &relacao, const QString &campo, const QString &erro, const QString &ocorrencia1,
                     const QString &ocorrencia2, int linha)
{
    // The insertion object is kept in the context and reused from one finding to the next. It
    // belongs to one database, so another database gets a new one.
    if (!ctx.insercaoErros || &ctx.insercaoErros->banco() != &db)
        ctx.insercaoErros = std::make_shared<InsercaoAchados>(db, ModuloSagres);
    ctx.insercaoErros->insere(classe, tabela, relacao, campo, erro, ocorrencia1, ocorrencia2, linha, std::nullopt);
    // Any class other than "Erro" counts as a warning.
    if (classe == u"Erro"_s)
        ++ctx.QuantidadeErros;
    else
        ++ctx.QuantidadeAvisos;
    if (ctx.mostraContadores)
        ctx.mostraContadores(ctx.QuantidadeErros, ctx.QuantidadeAvisos);
    ctx.eventos();
}

// The left joins keep accounts without a match, so a gap shows as a null column. One account can
// give two findings, a missing court account and then one from the chart checks, which exclude one
// another.
void VerificaContasSagres(ContextoSagres &ctx, platform::Database &db)
{
    // One pass over the accounts with their chart row and its court row.
    platform::Query q = db.query(
        u"SELECT C.CEOCOD, C.CEOCODTCEPE, C.CEOPCASP, P.CODIGO AS PCODIGO, P.CODIGOTCEPE, T.CODIGO AS TCODIGO, "
        "T.ESCRITURACAO, T.CODIGOTCEPE AS TCODIGOTCEPE "
        "FROM CONTAS_EXTRAORC C "
        "LEFT JOIN NBCASP_PCASP P ON P.CODIGO = C.CEOPCASP "
        "LEFT JOIN NBCASP_PCASP_TCEPE T ON T.CODIGO = P.CODIGOTCEPE "
        "ORDER BY C.CEOCODIGOSEQ"_s);
    q.exec();
    while (q.next()) {
        const QString conta = q.text(u"CEOCOD"_s);
        const int linha = ctx.ContadorLinhas;
        if (q.isNull(u"CEOCODTCEPE"_s))
            GravaErroSagres(ctx, db, u"Erro"_s, u"Contas Extra"_s, u"Tabela TCE"_s, {},
                            u"Não Informada a Conta Interna TCE"_s, {}, conta, linha);
        if (q.isNull(u"CEOPCASP"_s)) {
            GravaErroSagres(ctx, db, u"Erro"_s, u"Contas Extra"_s, u"PCASP"_s, {}, u"Não Informada a Conta PCASP"_s,
                            {}, conta, linha);
            // Without a chart code the joined columns are null too, and the checks below would
            // report the same gap again.
            continue;
        }
        const QString codigo = q.text(u"PCODIGO"_s);
        const QString tce = q.text(u"CODIGOTCEPE"_s);
        // A null PCODIGO means the account names a chart row that does not exist; an empty
        // CODIGOTCEPE means the row exists without a court account.
        if (q.isNull(u"PCODIGO"_s) || tce.isEmpty()) {
            GravaErroSagres(ctx, db, u"Erro"_s, u"PCASP"_s, u"PCASP"_s, u"Conta TC-Pe"_s,
                            u"Não Informada a Conta Interna TCE"_s, tce, codigo, linha);
        } else if (q.isNull(u"TCODIGO"_s)) {
            GravaErroSagres(ctx, db, u"Erro"_s, u"PCASP"_s, u"PCASP-Pe"_s, u"Conta TC-Pe"_s,
                            u"Conta Interna TCE informada não existe ou não Informada"_s, {}, codigo, linha);
        } else if (q.text(u"ESCRITURACAO"_s) == u"N"_s) {
            GravaErroSagres(ctx, db, u"Erro"_s, u"PCASP"_s, u"PCASP-Pe"_s, u"Conta TC-Pe"_s,
                            u"Conta Interna TCE informada não é Escriturada"_s, q.text(u"TCODIGOTCEPE"_s), codigo,
                            linha);
        }
    }
}

// --- Kinds ------------------------------------------------------------------

TipoSagres NoLugarSagres(const LugarSagres &lugar, TipoSagres tipo)
{
    // Copies the five values of the place into the kind and leaves its fields, queries and hooks
    // as they were. Both lists must keep the same order: two strings swapped on one side would
    // still compile.
    std::tie(tipo.botao, tipo.arquivo, tipo.titulo, tipo.posicao, tipo.tabela) =
        std::tie(lugar.botao, lugar.arquivo, lugar.titulo, lugar.posicao, lugar.tabela);
    return tipo;
}

LinhaSagres::LinhaSagres(const platform::Query &fonte, const ContextoSagres &ctx, const TipoSagres &tipo,
                         const std::any &dados)
    : m_fonte(fonte), m_ctx(ctx), m_tipo(tipo), m_dados(dados), m_estagiados(tipo.campos.size())
{
}

// The position of a column is looked up once and kept by name, as one LinhaSagres serves all rows
// of the query. A name the query lacks throws, so a misspelt field cannot pass for an empty value.
QVariant LinhaSagres::valor(const QString &campo) const
{
    auto it = m_posicoes.find(campo);
    if (it == m_posicoes.end()) {
        const int i = m_fonte.indexOf(campo);
        if (i < 0)
            throw DatabaseError(u"Campo %1 ausente da consulta"_s.arg(campo));
        it = m_posicoes.emplace(campo, i).first;
    }
    return m_fonte.value(it->second);
}

QString LinhaSagres::texto(const QString &campo) const
{
    const QVariant v = valor(campo);
    return v.isNull() ? QString() : v.toString();
}

// Gives the value as bound for the insert, already cut or filled. While estagia is still computing
// a row, only the fields listed earlier hold this row's values; later ones keep those of the row
// before. A field that reads another through here must therefore come after it in campos. An
// unknown column gives an invalid value.
QVariant LinhaSagres::estagiado(const QString &coluna) const
{
    for (std::size_t i = 0; i < m_tipo.campos.size(); ++i)
        if (m_tipo.campos[i].coluna == coluna)
            return m_estagiados[i];
    return {};
}

QString NumeroSagres(const QString &valor, int largura)
{
    return AlinhaTexto(largura, u"0"_s, valor, u"I"_s);
}

// Both parts are joined before the fill, so the width of 12 covers the pair.
QString NumeroContaSagres(const LinhaSagres &linha)
{
    return NumeroSagres(linha.texto(u"CONNUMERO"_s) + linha.texto(u"CONDV"_s), 12);
}

// Cuts the text here because the line builder writes a longer value whole and would push the
// following columns out of place.
QString TextoSagres(const QString &valor, int largura)
{
    return valor.left(largura);
}

// 5 March 2017 gives "05032017". A null date gives an empty text, which a Texto field turns into
// blanks.
QString DataSagres(const QVariant &data)
{
    if (data.isNull() || !data.isValid())
        return {};
    return data.toDate().toString(u"ddMMyyyy"_s);
}

// The width is the length of the text itself, so it is neither filled nor cut.
CampoSagres CampoConstanteSagres(const QString &coluna, const QString &texto)
{
    return {coluna, TipoCampo::Texto, int(texto.size()), [texto](const LinhaSagres &) { return QVariant(texto); }};
}

// The exercise is read from the context for each row, so one kind serves runs of different
// exercises.
CampoSagres CampoExercicioSagres(const QString &coluna)
{
    return {coluna, TipoCampo::Texto, 4,
            [](const LinhaSagres &l) { return QVariant(TextoSagres(l.contexto().Exercicio, 4)); }};
}

// The cut is made before staging, so table and file hold the same text.
CampoSagres CampoTextoSagres(const QString &coluna, const QString &campo, int largura)
{
    return {coluna, TipoCampo::Texto, largura,
            [campo, largura](const LinhaSagres &l) { return QVariant(TextoSagres(l.texto(campo), largura)); }};
}

CampoSagres CampoNumeroSagres(const QString &coluna, const QString &campo, int largura)
{
    return {coluna, TipoCampo::Texto, largura,
            [campo, largura](const LinhaSagres &l) { return QVariant(NumeroSagres(l.texto(campo), largura)); }};
}

// Separators are dropped before the fill is counted; otherwise they would take up places of the
// width.
CampoSagres CampoDigitosSagres(const QString &coluna, const QString &campo, int largura)
{
    return {coluna, TipoCampo::Texto, largura, [campo, largura](const LinhaSagres &l) {
                return QVariant(NumeroSagres(SoNumeros(l.texto(campo)), largura));
            }};
}

// The table receives an amount, not its text. The comma and the fill to 16 are added when the line
// is built.
CampoSagres CampoValorSagres(const QString &coluna, const QString &campo)
{
    return {coluna, TipoCampo::ValorVirgula, 16,
            [campo](const LinhaSagres &l) { return QVariant::fromValue(Currency::fromVariant(l.valor(campo))); }};
}

// Passes the source value on as it is, neither cut nor filled.
CampoSagres CampoChaveSagres(const QString &coluna, const QString &campo)
{
    return {coluna, TipoCampo::Texto, 0, [campo](const LinhaSagres &l) { return l.valor(campo); }, false};
}

// An empty ocorrencia2 repeats the first occurrence. Without a line number, recusa uses the
// running line counter. The lambda copies its arguments because it is called long after this
// function has returned.
std::function<TextosRecusaSagres(const LinhaSagres &)> RecusaDosCamposSagres(const QString &tabela,
                                                                            const QString &relacao,
                                                                            const QString &ocorrencia1,
                                                                            const QString &ocorrencia2,
                                                                            std::optional<int> linha)
{
    return [=](const LinhaSagres &l) {
        return TextosRecusaSagres{tabela, relacao, {}, l.texto(ocorrencia1),
                                  l.texto(ocorrencia2.isEmpty() ? ocorrencia1 : ocorrencia2), linha};
    };
}

// campos comes in by value, so a base list shared by several kinds stays unchanged. The added
// fields go to the end, which is also their place in the line.
std::vector<CampoSagres> MaisCamposSagres(std::vector<CampoSagres> campos, std::initializer_list<CampoSagres> mais)
{
    campos.insert(campos.end(), mais);
    return campos;
}

std::vector<CampoSagres> MaisCamposSagres(std::vector<CampoSagres> campos, const std::vector<CampoSagres> &mais)
{
    campos.insert(campos.end(), mais.begin(), mais.end());
    return campos;
}

platform::Params ParametrosMesSagres(const ContextoSagres &ctx)
{
    return {{u"MES"_s, ctx.Competencia}};
}

QString CaminhoArquivoSagres(const ContextoSagres &ctx, const QString &arquivo)
{
    // Code "123456" and month key "122017" give a name that starts with "123456122017", followed
    // by the kind's own ending.
    return QDir(PastaLocalSagres(ctx.PastaSaida)).filePath(ctx.CodigoUnidadeTce + ctx.MesAno + arquivo);
}

// The line's layout: the line columns in order, each looked up by its place
// among the columns read back.
LayoutFixo LayoutLinhaSagres(const TipoSagres &tipo)
{
    LayoutFixo layout;
    // Counts line columns, not fields: with A, B and C where B is not in the line, C gets "1".
    int i = 0;
    for (const CampoSagres &c : tipo.campos)
        if (c.naLinha)
            layout.push_back({c.forma, c.largura, QString::number(i++), {}});
    return layout;
}

// Walks the fields in the same order and with the same test as LayoutLinhaSagres and
// camposDaLinha. Position i must mean the same column in all three, or values would land in the
// wrong columns.
QStringList ColunasLinhaSagres(const TipoSagres &tipo)
{
    QStringList nomes;
    for (const CampoSagres &c : tipo.campos)
        if (c.naLinha)
            nomes << c.coluna;
    return nomes;
}

namespace {

QString nomeParametro(std::size_t i)
{
    return u"P"_s + QString::number(i + 1);
}

// The line's columns, in order.
std::vector<const CampoSagres *> camposDaLinha(const TipoSagres &tipo)
{
    // The pointers refer into tipo.campos and hold only while that list is neither changed nor
    // destroyed.
    std::vector<const CampoSagres *> campos;
    for (const CampoSagres &c : tipo.campos)
        if (c.naLinha)
            campos.push_back(&c);
    return campos;
}

// A staged value as the line takes it.
QVariant lido(const CampoSagres &campo, const QVariant &valor)
{
    return campo.naLeitura ? campo.naLeitura(valor) : valor;
}

// A source field's text, or none for no field.
QString textoDe(const LinhaSagres &linha, const QString &campo)
{
    return campo.isEmpty() ? QString() : linha.texto(campo);
}

void progresso(const ContextoSagres &ctx, int linha)
{
    // Row 50 of 200 gives 25. The product is taken in 64 bits because 100 times a large row number
    // overflows an int. Without a total the bar shows 100.
    if (ctx.mostraProgressoTabela)
        ctx.mostraProgressoTabela(ctx.TotalRegistros > 0 ? int(qint64(linha) * 100 / ctx.TotalRegistros) : 100);
}

// A duplicate's amount added to the staged row of its key (the statement
// prepared at the kind's first duplicate).
void acumulaValor(platform::Database &db, const ContextoSagres &ctx, const TipoSagres &tipo,
                  const LinhaSagres &linha, std::optional<platform::Query> &acumula)
{
    // Each key column also names its parameter. The statement is kept by the caller, so later
    // duplicates of the same staging only bind new values.
    if (!acumula) {
        QStringList condicoes;
        for (const QString &c : tipo.chave)
            condicoes << c + u" = :"_s + c;
        acumula.emplace(db, u"UPDATE "_s + tipo.tabela + u" SET "_s + tipo.colunaValor + u" = "_s + tipo.colunaValor
                                + u" + :VALOR WHERE "_s + condicoes.join(u" AND "_s) + u" AND MESANO = :MESANO"_s);
    }
    // The staged values are used, not the source's: the WHERE must match the key in the form in
    // which it was inserted. Key columns and colunaValor must all be among campos, since estagiado
    // gives an invalid value for anything else. A staged 10.00 and a duplicate of 5.00 become
    // 15.00.
    for (const QString &c : tipo.chave)
        acumula->bind(c, linha.estagiado(c));
    acumula->bind(u"VALOR"_s, linha.estagiado(tipo.colunaValor));
    acumula->bind(u"MESANO"_s, ctx.MesAno);
    acumula->exec();
}

// A refused insert, as the kind takes it.
void recusa(platform::Database &db, ContextoSagres &ctx, const TipoSagres &tipo, const LinhaSagres &linha,
            const DatabaseError &erro, std::optional<platform::Query> &acumula)
{
    const QString texto = QString::fromUtf8(erro.what());
    // A duplicate is told by the word PRIMARY in the database's message, in capitals, so this
    // depends on the wording of the driver or server.
    const bool duplicado = texto.contains(u"PRIMARY"_s);
    const auto registra = [&](const QString &classe, const QString &mensagem) {
        const TextosRecusaSagres t = tipo.textosRecusa ? tipo.textosRecusa(linha) : TextosRecusaSagres{};
        GravaErroSagres(ctx, db, classe, t.tabela, t.relacao, t.campo, mensagem, t.ocorrencia1, t.ocorrencia2,
                        t.linha.value_or(ctx.ContadorLinhas));
    };
    // A refusal that is not a duplicate is an error whatever the kind: a
    // value its column cannot hold must not lose the row silently.
    if (!duplicado) {
        registra(u"Erro"_s, texto);
        return;
    }
    // Only duplicates get this far. Aviso replaces the database's message with a fixed text, while
    // Erro and AvisoOuErro keep it and differ in class.
    switch (tipo.recusa) {
    case RecusaSagres::Silencio:
        return;
    case RecusaSagres::Aviso:
        registra(u"Aviso"_s, u"Registro já Existe no Banco"_s);
        return;
    case RecusaSagres::Erro:
        registra(u"Erro"_s, texto);
        return;
    case RecusaSagres::AvisoOuErro:
        registra(u"Aviso"_s, texto);
        return;
    case RecusaSagres::Acumula:
        acumulaValor(db, ctx, tipo, linha, acumula);
        return;
    }
}

void estagia(platform::Database &db, ContextoSagres &ctx, const TipoSagres &tipo)
{
    // What the kind prepares comes first: it may compute what its source reads.
    const std::any dados = tipo.prepara ? tipo.prepara(db, ctx) : std::any();
    const platform::Params parametros = tipo.parametros ? tipo.parametros(ctx) : platform::Params{};
    // A kind without a count query leaves 0: its bar shows 100 while staging, and it adds nothing
    // to the totals of EscreveTipoSagres.
    ctx.TotalRegistros = 0;
    if (!tipo.contagem.isEmpty())
        ctx.TotalRegistros = db.scalar(tipo.contagem, parametros).toInt();
    platform::Query fonte(db, tipo.fonte);
    fonte.bind(parametros).exec();
    QStringList colunas;
    QStringList marcas;
    std::vector<QString> nomes;
    for (std::size_t i = 0; i < tipo.campos.size(); ++i) {
        colunas << tipo.campos[i].coluna;
        nomes.push_back(nomeParametro(i));
        marcas << u":"_s + nomes.back();
    }
    // Column list and markers are built from the same loop, so they match by position. MESANO is
    // added here for every kind and must not be among its fields.
    platform::Query insere(db, u"INSERT INTO "_s + tipo.tabela + u" ("_s + colunas.join(u", "_s) + u", MESANO) VALUES ("_s
                                   + marcas.join(u", "_s) + u", :MESANO)"_s);
    std::optional<platform::Query> acumula;
    ctx.ContadorLinhas = tipo.primeiraLinha;
    LinhaSagres linha(fonte, ctx, tipo, dados);
    while (fonte.next()) {
        ++ctx.ContadorLinhas;
        progresso(ctx, ctx.ContadorLinhas - tipo.primeiraLinha);
        for (std::size_t i = 0; i < tipo.campos.size(); ++i) {
            const QVariant v = tipo.campos[i].valor(linha);
            // Stored at once so that the fields after this one can read it through estagiado.
            linha.defineEstagiado(i, v);
            insere.bind(nomes[i], v);
        }
        insere.bind(u"MESANO"_s, ctx.MesAno);
        // The check and the rules see every row, including those aceita then turns away. A failed
        // rule records an error but does not stop the insert.
        if (tipo.verifica)
            tipo.verifica(ctx, db, linha);
        for (const RegraSagres &r : tipo.regras)
            if (r.falha(linha))
                GravaErroSagres(ctx, db, u"Erro"_s, r.tabela, r.relacao, r.campo, r.mensagem,
                                textoDe(linha, r.ocorrencia1), textoDe(linha, r.ocorrencia2), ctx.ContadorLinhas);
        if (!tipo.aceita || tipo.aceita(linha)) {
            // A refusal is dealt with row by row, so one bad row does not end the staging.
            // Exceptions other than DatabaseError leave the loop.
            try {
                insere.exec();
            } catch (const DatabaseError &erro) {
                recusa(db, ctx, tipo, linha, erro, acumula);
            }
        }
        ctx.eventos();
    }
}

// The read-back's ORDER BY: the kind's; by its key, the staging table's
// primary key, else every line column; otherwise none.
QString ordemLeitura(platform::Database &db, const TipoSagres &tipo)
{
    // A given order wins. A kind with neither an order nor ordemDaChave is read without ORDER BY,
    // in whatever order the database returns.
    if (!tipo.ordem.isEmpty() || !tipo.ordemDaChave)
        return tipo.ordem.isEmpty() ? QString() : u" ORDER BY "_s + tipo.ordem;
    QStringList chave;
    // Reads the primary key from Firebird's system tables, in the order of its columns. The names
    // there are padded with blanks, hence the TRIM.
    platform::Query q = db.query(u"SELECT TRIM(S.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS C"
                                 " JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME"
                                 " WHERE C.RDB$RELATION_NAME = :TABELA AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"
                                 " ORDER BY S.RDB$FIELD_POSITION"_s);
    // Firebird stores unquoted names in capitals, so a table name in small letters would find no
    // key.
    q.bind(u"TABELA"_s, tipo.tabela.toUpper()).exec();
    while (q.next())
        chave << q.value(0).toString();
    return u" ORDER BY "_s + (chave.isEmpty() ? ColunasLinhaSagres(tipo) : chave).join(u", "_s);
}

}

// Builds one line without the database: the layout names its sources by position, which is turned
// back into the field so that the callback is asked by column name.
QString LinhaArquivoSagres(const TipoSagres &tipo, const std::function<QVariant(const QString &coluna)> &valor)
{
    const std::vector<const CampoSagres *> campos = camposDaLinha(tipo);
    return MontaLinha(LayoutLinhaSagres(tipo), [&](const QString &fonte) {
        const CampoSagres &c = *campos.at(fonte.toInt());
        return lido(c, valor(c.coluna));
    });
}

void EstagiaSagres(platform::Database &db, ContextoSagres &ctx, const TipoSagres &tipo)
{
    // The transaction spans the whole staging of a kind, so an exception that leaves the loop does
    // not commit half of its rows.
    platform::inTransaction(db, [&] { estagia(db, ctx, tipo); });
}

platform::AnsiLines LinhasSagres(platform::Database &db, ContextoSagres &ctx, const TipoSagres &tipo)
{
    platform::AnsiLines linhas;
    // A kind without a table gives no lines, and EscreveTipoSagres still writes its file, with
    // nothing in it.
    if (tipo.tabela.isEmpty())
        return linhas;
    const LayoutFixo layout = LayoutLinhaSagres(tipo);
    const std::vector<const CampoSagres *> campos = camposDaLinha(tipo);
    // The table can hold other competences too, so the rows are limited to this run's month key.
    platform::Query leitura(db, u"SELECT "_s + ColunasLinhaSagres(tipo).join(u", "_s) + u" FROM "_s + tipo.tabela
                                    + u" WHERE MESANO = :MESANO"_s + ordemLeitura(db, tipo));
    leitura.bind(u"MESANO"_s, ctx.MesAno).exec();
    // The read-back counts from 100 for every kind, whatever primeiraLinha says: the first line is
    // 101 and counts as 1 for the bar.
    ctx.ContadorLinhas = 100;
    QString linha;
    while (leitura.next()) {
        ++ctx.ContadorLinhas;
        progresso(ctx, ctx.ContadorLinhas - 100);
        // AcrescentaCampo only appends, so the text of the previous row must go first.
        linha.clear();
        for (std::size_t i = 0; i < layout.size(); ++i)
            AcrescentaCampo(linha,
                            {layout[i].tipo, layout[i].largura, lido(*campos[i], leitura.value(int(i))), {}});
        linhas << linha;
        ctx.eventos();
    }
    return linhas;
}

void GravaArquivoSagres(ContextoSagres &ctx, const QString &arquivo, const platform::AnsiLines &linhas)
{
    platform::writeAnsiFile(CaminhoArquivoSagres(ctx, arquivo), linhas);
    ++ctx.ArquivosGerados;
    if (ctx.mostraProgressoGeral)
        ctx.mostraProgressoGeral(ctx.ArquivosGerados * 100 / PosicoesSagres);
}

void EscreveTipoSagres(platform::Database &db, ContextoSagres &ctx, const TipoSagres &tipo)
{
    if (ctx.mostraArquivo)
        ctx.mostraArquivo(tipo.titulo, tipo.posicao);
    // Runs once before any part is staged, so what it sets in the context holds for the kind and
    // its parts.
    if (tipo.inicio)
        tipo.inicio(ctx);
    std::vector<const TipoSagres *> todos{&tipo};
    todos.insert(todos.end(), tipo.partes.begin(), tipo.partes.end());
    // The read-back of a table measures its bar against the rows of every
    // part staged into it.
    std::map<QString, int> totais;
    // Everything is staged before anything is written, because parts can share a table and a file
    // must then hold the rows of all of them. With 30 rows from the kind and 20 from a part in the
    // same table, the read-back is measured against 50.
    for (const TipoSagres *parte : todos)
        if (!parte->tabela.isEmpty()) {
            EstagiaSagres(db, ctx, *parte);
            totais[parte->tabela] += ctx.TotalRegistros;
        }
    // The kind itself gets its file in any case; a part gets one only if it names one, otherwise
    // its rows appear through a table it shares.
    for (const TipoSagres *parte : todos)
        if (parte == &tipo || !parte->arquivo.isEmpty()) {
            ctx.TotalRegistros = totais[parte->tabela];
            GravaArquivoSagres(ctx, parte->arquivo, LinhasSagres(db, ctx, *parte));
        }
}

// --- The run ----------------------------------------------------------------

const std::vector<const TipoSagres *> &TiposSagres()
{
    // This order is not the order of the run. A new kind gets a writer by being listed here, but
    // it runs only if OrdemSagres names its botao, and its table is cleared only if
    // TabelasLimpezaSagres lists it.
    static const std::vector<const TipoSagres *> tipos{
        &TipoOrcamentoSagres(),
        &TipoUnidadeOrcamentariaSagres(),
        &TipoProgramasSagres(),
        &TipoAcaoSagres(),
        &TipoDotacaoSagres(),
        &TipoRelacionamentoReceitaSagres(),
        &TipoPrevisaoReceitaSagres(),
        &TipoAtualizacaoOrcamentariaSagres(),
        &TipoNormaAtualizacaoSagres(),
        &TipoEmpenhoSagres(),
        &TipoEstornoEmpenhoSagres(),
        &TipoReforcoEmpenhoSagres(),
        &TipoLiquidacaoSagres(),
        &TipoEstornoLiquidacaoSagres(),
        &TipoPagamentoSagres(),
        &TipoItemPagamentoSagres(),
        &TipoEstornoPagamentoSagres(),
        &TipoRetencaoSagres(),
        &TipoRelacionamentoFonteSagres(),
        &TipoElencoContasSagres(),
        &TipoContasBancoSagres(),
        &TipoConciliacaoSagres(),
        &TipoSaldoInicialSagres(),
        &TipoSaldoMensalSagres(),
        &TipoSaldoContabilSagres(),
        &TipoSaldoBancoSagres(),
        &TipoFornecedorSagres(),
        &TipoTecnicoResponsavelSagres(),
        &TipoOrdenadorSagres(),
        &TipoGestorSagres(),
        &TipoTransferenciaRecebidaSagres(),
        &TipoTransferenciaConcedidaSagres(),
        &TipoPrevidenciaPatronalSagres(),
        &TipoPrevidenciaSeguradoSagres(),
        &TipoReceitaOrcamentariaSagres(),
        &TipoReceitaExtraSagres(),
        &TipoDespesaExtraSagres(),
        &TipoRestosInscritosSagres(),
        &TipoEstornoRestosSagres(),
        &TipoLiquidacaoRestosSagres(),
        &TipoEstornoLiquidacaoRestosSagres(),
        &TipoPagamentoRestosSagres(),
        &TipoItemPagamentoRestosSagres(),
        &TipoRetencaoRestosSagres(),
        &TipoEstornoPagamentoRestosSagres(),
    };
    return tipos;
}

QString EscritorSagres::falta(platform::Database &db, const ContextoSagres &ctx) const
{
    // An empty text means nothing is missing, which is also the answer of a writer without a
    // requirement.
    return requisito ? requisito(db, ctx) : QString();
}

EscritorSagres EscritorDoTipoSagres(const TipoSagres &tipo)
{
    // The lambda keeps a reference to the kind, so the kind must live as long as the writer, here
    // the static table of EscritoresDoSagres.
    return {[&tipo](platform::Database &db, ContextoSagres &ctx) { EscreveTipoSagres(db, ctx, tipo); },
            tipo.requisito};
}

const EscritoresSagres &EscritoresDoSagres()
{
    static const EscritoresSagres escritores = [] {
        EscritoresSagres e;
        // The botao is the key, so a second kind with the same botao would replace the first.
        // "Button3" has no TipoSagres and is added by hand.
        for (const TipoSagres *tipo : TiposSagres())
            e[tipo->botao] = EscritorDoTipoSagres(*tipo);
        e[u"Button3"_s] = EscreveDividaFundadaSagres;
        return e;
    }();
    return escritores;
}

QStringList OrdemSagres(int competencia)
{
    // The closing has three files only: two balances and the writer of "Button3".
    if (competencia >= 13)
        return {u"SalCont"_s, u"Salbanco"_s, u"Button3"_s};
    QStringList ordem{u"orc2017"_s,  u"uorc"_s,       u"progs"_s,     u"ACAO"_s,     u"DOTACAO"_s,  u"Contas"_s,
                      u"contasb"_s,  u"RelRec"_s,     u"prevrec"_s,   u"atuorc"_s,   u"normaatu"_s, u"Empenho"_s,
                      u"refemp"_s,   u"EstEmp"_s,     u"refemp"_s,    u"Liq"_s,      u"pag"_s,      u"PagEstorno"_s,
                      u"iTpG"_s,     u"PagRet"_s,     u"ReOrc"_s,     u"Rex"_s,      u"dex"_s,      u"rpi"_s,
                      u"RpEstorno"_s, u"RpPag"_s,     u"RpPagIt"_s,   u"rppagret"_s, u"concibanco"_s};
    // "consini" is written for January only, so no other competence, "Loa" included, has it.
    if (competencia == 1)
        ordem << u"consini"_s;
    ordem << u"Forn"_s << u"LiqEstorno"_s << u"Resp"_s << u"ordenador"_s << u"Gestor"_s << u"RpEst"_s
          << u"TransfRec"_s << u"TransfConced"_s << u"relfnt"_s << u"RpLIq"_s << u"RpLiqEst"_s << u"SalMes"_s
          << u"SalCont"_s << u"Salbanco"_s << u"PrevPatronal"_s << u"PrevSegurados"_s;
    return ordem;
}

const QStringList &TabelasLimpezaSagres()
{
    static const QStringList tabelas = [] {
        // The clearing's order; only the tables of the kinds built are cleared.
        static const QStringList ordem{
            u"SGR_PS_SEGURADO"_s,     u"SGR_PS_PATRONAL"_s,   u"SGR_SAL_BANCO"_s,      u"SGR_SALDO_CT_CONTABIL"_s,
            u"SGR_TRANSF_CON"_s,      u"SGR_TRANSF_REC"_s,    u"SGR_SALDO_MENSAL"_s,   u"SGR_RPLIQ_ESTORNO"_s,
            u"SGR_REL_FONTE"_s,       u"SGR_TEC_REPONSAVEL"_s, u"SGR_AGENTE_POLITICO"_s, u"SGR_ORDENADOR"_s,
            u"SGR_GESTOR"_s,          u"SGR_RP_ESTORNO"_s,    u"SGR_LIQ_ESTORNO"_s,    u"SGR_FORNECEDOR"_s,
            u"SGR_SALDO_INI"_s,       u"SGR_CONCI_BANCO"_s,   u"SGR_RP_RETENCAO"_s,    u"SGR_ITEN_RPPAG"_s,
            u"SGR_RP_PAGAMENTO"_s,    u"SGR_RP_INSCRITO"_s,   u"SGR_DESP_EXTRA"_s,     u"SGR_REC_EXTRA"_s,
            u"SGR_REC_ORC"_s,         u"SGR_ORC"_s,           u"SGR_UORC"_s,           u"SGR_DOTACAO"_s,
            u"SGR_ATUALIZACAOORC"_s,  u"SGR_LIQUIDACAO"_s,    u"SGR_RETENCAO"_s,       u"SGR_ITEN_PAGAMENTO"_s,
            u"SGR_PAGAMENTO"_s,       u"SGR_EMPENHO_ESTORNO"_s, u"SGR_EMPENHO"_s,      u"SGR_NORMA_ATU"_s,
            u"SGR_PROGRAMAS"_s,       u"SGR_ACAO"_s,          u"SGR_ELENCO_CONTAS"_s,  u"SGR_CONTAS_BANCO"_s,
            u"SGR_REL_RECEITA"_s,     u"SGR_PREV_RECEITA"_s,  u"SGR_PAG_ESTORNO"_s,    u"SGR_RP_LIQ"_s,
            u"SGR_RP_PAG_ESTORNO"_s};
        QStringList usadas;
        // Parts are collected too, since they can stage into tables of their own.
        for (const TipoSagres *tipo : TiposSagres()) {
            usadas << tipo->tabela;
            for (const TipoSagres *parte : tipo->partes)
                usadas << parte->tabela;
        }
        QStringList feitas;
        // Walking the fixed list keeps its order and names a table once even if several kinds fill
        // it. A table missing from that list is not cleared.
        for (const QString &t : ordem)
            if (usadas.contains(t))
                feitas << t;
        return feitas;
    }();
    return tabelas;
}

void LimpaCompetenciaSagres(platform::Database &db, const ContextoSagres &ctx)
{
    const QDir pasta(PastaLocalSagres(ctx.PastaSaida));
    // A killed run's temporaries too, so the folder ends with this run's files only.
    platform::removeLeftoverTemporaries(pasta.path());
    // Removes files ending in .txt, in capitals or not, from this folder alone; subfolders and
    // other files stay.
    for (const QFileInfo &f : pasta.entryInfoList(QDir::Files))
        if (f.fileName().endsWith(u".txt"_s, Qt::CaseInsensitive))
            QFile::remove(f.filePath());
    db.exec(u"DELETE FROM SIM_ERROS WHERE MODULO = :MODULO"_s, {{u"MODULO"_s, ModuloSagres}});
    // The >= takes in later month keys as well as the chosen one.
    for (const QString &tabela : TabelasLimpezaSagres())
        db.exec(u"DELETE FROM "_s + tabela + u" WHERE MESANO >= :MESANO"_s, {{u"MESANO"_s, ctx.MesAno}});
}

// Runs the whole generation in phases: account check, code and folder, requirements, clearing,
// writers, counting. The return value names the phase that stopped it; relatorioErros may be empty
// and is tested before each call.
FimSagres GeraSagres(platform::Database &db, ContextoSagres &ctx, const std::function<void()> &relatorioErros,
                     const EscritoresSagres &escritores)
{
    if (ctx.Competencia < 0) {
        mensagem(u"Escolha a Competência"_s);
        return FimSagres::SemCompetencia;
    }
    const auto haErros = [&] {
        return db.exists(u"SELECT 1 FROM SIM_ERROS WHERE OCORRENCIA3 = 'Erro' AND MODULO = :MODULO"_s,
                         {{u"MODULO"_s, ModuloSagres}});
    };
    // Only this module's findings: another workstation's SIM keeps its own.
    db.exec(u"DELETE FROM SIM_ERROS WHERE MODULO = :MODULO"_s, {{u"MODULO"_s, ModuloSagres}});
    VerificaContasSagres(ctx, db);
    // The account findings are shown now because LimpaCompetenciaSagres, further down, deletes
    // this module's findings. They do not stop the run.
    if (haErros() && relatorioErros)
        relatorioErros();
    // Must come before the requirements, the clearing and the writers, which take the context with
    // its month key.
    ctx.MesAno = MesAnoSagres(ctx.Competencia, ctx.Exercicio);
    if (!CodigoSagresValido(ctx.CodigoUnidadeTce)) {
        mensagem(u"Código da Entidade Inválido"_s);
        return FimSagres::CodigoInvalido;
    }
    // The folder on this machine: the window and the messages name it.
    ctx.PastaSaida = PastaLocalSagres(PastaSagres(ctx.CodigoUnidadeTce));
    const QString local = ctx.PastaSaida;
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(local))
        throw FileError(u"Não foi possível criar a pasta %1"_s.arg(ctx.PastaSaida));
    // What the writers require, before anything of the competence is cleared.
    QStringList verificados;
    for (const QString &botao : OrdemSagres(ctx.Competencia)) {
        const auto escritor = escritores.find(botao);
        if (escritor == escritores.end() || verificados.contains(botao))
            continue;
        // "refemp" stands twice in the order; its requirement is asked once.
        verificados << botao;
        const QString falta = escritor->second.falta(db, ctx);
        if (!falta.isEmpty()) {
            mensagem(falta);
            return FimSagres::Interrompida;
        }
    }
    // Comes after the checks, so a run stopped by a missing requirement leaves the earlier files
    // and staged rows in place.
    LimpaCompetenciaSagres(db, ctx);

    for (const QString &botao : OrdemSagres(ctx.Competencia)) {
        const auto escritor = escritores.find(botao);
        // A botao without a writer becomes an error finding and the run goes on, so one gap does
        // not hold back the other files, but the run then ends as ComErros.
        if (escritor != escritores.end() && escritor->second)
            escritor->second(db, ctx);
        else
            GravaErroSagres(ctx, db, u"Erro"_s, u"Arquivos do SAGRES"_s, u"Geradores"_s, botao,
                            u"Gerador "_s + botao + u" indisponível"_s, botao, {}, 0);
        ctx.eventos();
    }
    // The counts are the findings the report lists; the warnings stay listed.
    const ContagemAchados achados = ContaAchados(db, u"MODULO = :MODULO"_s, {{u"MODULO"_s, ModuloSagres}});
    // The running counters also include the account findings deleted by the clearing, so they are
    // replaced by a count of what the table holds now.
    ctx.QuantidadeErros = achados.erros;
    ctx.QuantidadeAvisos = achados.avisos;
    if (ctx.mostraContadores)
        ctx.mostraContadores(ctx.QuantidadeErros, ctx.QuantidadeAvisos);
    // The files already written stay in the folder; only the final message and the 100 percent are
    // left out.
    if (ctx.QuantidadeErros > 0) {
        if (relatorioErros)
            relatorioErros();
        return FimSagres::ComErros;
    }
    if (ctx.mostraProgressoGeral)
        ctx.mostraProgressoGeral(100);
    // With warnings the user is asked whether to see the report. Either answer ends as Concluida.
    if (ctx.QuantidadeAvisos == 0) {
        mensagem(u"Arquivo Sagres Gerados na Pasta "_s + ctx.PastaSaida);
    } else if (platform::prompt().question(
                   u"Avisos"_s,
                   u"Arquivo Sagres Gerados na Pasta %1 Mas foram gerados %2 aviso(s). Deseja visualizar relatório?"_s
                       .arg(ctx.PastaSaida)
                       .arg(ctx.QuantidadeAvisos),
                   false, platform::PromptIcon::Question)
               && relatorioErros) {
        relatorioErros();
    }
    return FimSagres::Concluida;
}

}
