/*
 * Replaces the stored budget tables of the SIM with the budget published by the court's open data
 * service. A table of resources describes each request, the file it is saved to, the table it
 * fills and how CSV positions become columns. The import first saves the answers to a temporary
 * folder, then deletes the old rows and inserts the new ones inside one transaction, so a failed
 * download leaves the database as it was. Resource list, load order, delete list and progress
 * steps are separate lists that must agree on the same seven tables.
 */
#include "OrcamentoTribunalSim.h"

#include "platform/AnsiText.h"
#include "platform/AvisosBanco.h"
#include "platform/ClienteWeb.h"
#include "platform/CsvReader.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimContexto.h"
#include "sim/tools/DadosAbertosTribunal.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

using Regra = RegraCampoOrcamentoTribunal;

// The position is the one the value is read from in the CSV row; two columns may share it, and a
// position without a column is not loaded. The width reaches the reader for text rules; Valor and
// Inteiro do not use it.
CampoOrcamentoTribunal campo(const char *coluna, int posicao, int largura, Regra regra = Regra::Texto)
{
    return {QString::fromLatin1(coluna), posicao, largura, regra};
}

// The order here is the download order. The load follows OrdemCargaOrcamentoTribunal instead,
// which is why the fourth entry, SIM_EP2004, carries progress 100: it is loaded last.
std::vector<RecursoOrcamentoTribunal> montaRecursos()
{
    std::vector<RecursoOrcamentoTribunal> r;
    // The last list holds fixed columns: they are not read from the answer, and each row of the
    // table gets the same value in them.
    r.push_back({QStringLiteral("orgaos"), QStringLiteral("OR.CSV"), QStringLiteral("SIM_OR103"), QStringLiteral("OR"),
                 QStringLiteral("103"), QStringLiteral("Importando Órgãos  OR-103"), 14, true,
                 {campo("OR_CODIGO_MUNICIPIO", 1, 3), campo("OR_EXERCICIO", 2, 6), campo("OR_CODIGO_ORGAO", 3, 2),
                  campo("OR_TIPO_UNIDADE", 4, 2), campo("OR_NOME", 5, 80), campo("OR_CNPJ", 6, 14)},
                 {{QStringLiteral("OR_ENDERECO"), QStringLiteral("")}, {QStringLiteral("OR_CEP"), QStringLiteral("")},
                  {QStringLiteral("OR_FONE"), QStringLiteral("")}, {QStringLiteral("OR_FAX"), QStringLiteral("")},
                  {QStringLiteral("OR_EMAIL"), QStringLiteral("")}}});
    r.push_back({QStringLiteral("unidades_orcamentarias"), QStringLiteral("UO.CSV"), QStringLiteral("SIM_UO104"),
                 QStringLiteral("UO"), QStringLiteral("104"), QStringLiteral("Importando Unidade Orçamentárias"), 28,
                 true,
                 {campo("UO_CODIGO_MUNICIPIO", 1, 3), campo("UO_EXERCICIO", 2, 6), campo("UO_CODIGO_ORGAO", 3, 2),
                  campo("UO_CODIGO_UNIDADE", 4, 4, Regra::DoisPrimeiros), campo("UO_TIPO_UNIDADE", 5, 2),
                  campo("UO_NOME", 6, 0), campo("UO_TIPO_ADM", 7, 1)},
                 {}});
    // The one resource whose refused rows are not ignored: a database error here ends the import
    // before the commit. Position 5 is read twice, so a code such as 123456789012345 is split into
    // 123456789012 for RE_CODIGO_RUBRICA and 345 for RE_CD_RUBRICA_COM.
    r.push_back({QStringLiteral("orcamento_receita"), QStringLiteral("RE.CSV"), QStringLiteral("SIM_RE201"),
                 QStringLiteral("RE"), QStringLiteral("201"), QStringLiteral("Importando Orçamento Receita"), 42, false,
                 {campo("RE_CODIGO_MUNICIPIO", 1, 3), campo("RE_EXERCICIO", 2, 6), campo("RE_CODIGO_ORGAO", 3, 2),
                  campo("RE_CODIGO_UNIDADE", 4, 4, Regra::DoisPrimeiros), campo("RE_CODIGO_RUBRICA", 5, 15, Regra::Rubrica),
                  campo("RE_CD_RUBRICA_COM", 5, 15, Regra::Complemento), campo("RE_DESCRICAO", 6, 120),
                  campo("RE_PREVISAO", 7, 20, Regra::Valor), campo("RE_GRUPO_FONTE", 8, 1),
                  campo("RE_ESPECIFICA_FONTE", 9, 9, Regra::Fonte)},
                 {}});
    // The table name ends in 2004 but the document type stored in its rows is 204. Position 12 of
    // the answer has no column, so the value is taken from position 13. TPENVIO goes in as P and
    // is overwritten before the commit.
    r.push_back({QStringLiteral("despesa_elemento_projeto"), QStringLiteral("EP.CSV"), QStringLiteral("SIM_EP2004"),
                 QStringLiteral("EP"), QStringLiteral("204"), QStringLiteral("Importando Despesa  EP-204"), 100, true,
                 {campo("EP_CODIGO_MUNICIPIO", 1, 3), campo("EP_EXERCICIO", 2, 6), campo("EP_CODIGO_ORGAO", 3, 2),
                  campo("EP_CODIGO_UNIDADE", 4, 2, Regra::DoisPrimeiros), campo("EP_CODIGO_FUNCAO", 5, 2),
                  campo("EP_CODIGO_SUBFUNCAO", 6, 3), campo("EP_CODIGO_PROGRAMA", 7, 4), campo("EP_CODIGO_PA", 8, 1),
                  campo("EP_NUMERO_PA", 9, 3), campo("EP_NUMERO_SUBPA", 10, 4), campo("EP_ELEMENTO", 11, 8),
                  campo("EP_VALOR", 13, 20, Regra::Valor), campo("EP_GRUPO_FONTE", 14, 1),
                  campo("EP_ESPECIFICA_FONTE", 15, 9, Regra::Fonte)},
                 {{QStringLiteral("TPENVIO"), QStringLiteral("P")}}});
    r.push_back({QStringLiteral("despesa_categoria_economica"), QStringLiteral("DE.CSV"), QStringLiteral("SIM_DE202"),
                 QStringLiteral("DE"), QStringLiteral("202"), QStringLiteral("Importando Despesa  DE-202"), 57, true,
                 {campo("DE_CODIGO_MUNICIPIO", 1, 3), campo("DE_EXERCICIO", 2, 6, Regra::Inteiro),
                  campo("DE_CODIGO_ORGAO", 3, 2), campo("DE_CODIGO_UNIDADE", 4, 2, Regra::DoisPrimeiros),
                  campo("DE_CLASSIFICACAO", 5, 8), campo("DE_ELEMENTO", 6, 120), campo("DE_FIXADO", 7, 20, Regra::Valor)},
                 {}});
    r.push_back({QStringLiteral("programas"), QStringLiteral("PG.CSV"), QStringLiteral("SIM_PG205"), QStringLiteral("PG"),
                 QStringLiteral("205"), QStringLiteral("Importando Despesa  PG-205"), 71, true,
                 {campo("PG_CODIGO_MUNICIPIO", 1, 3), campo("PG_EXERCICIO", 2, 6, Regra::Inteiro),
                  campo("PG_CODIGO", 3, 4), campo("PG_NOME", 4, 120)},
                 {}});
    r.push_back({QStringLiteral("despesa_projeto_atividade"), QStringLiteral("PA.CSV"), QStringLiteral("SIM_PA203"),
                 QStringLiteral("PA"), QStringLiteral("203"), QStringLiteral("importa Orçamento despesa PA"), 85, true,
                 {campo("PA_CODIGO_MUNICIPIO", 1, 3), campo("PA_EXERCICIO", 2, 6), campo("PA_CODIGO_ORGAO", 3, 2),
                  campo("PA_CODIGO_UNIDADE", 4, 2, Regra::DoisPrimeiros), campo("PA_CODIGO_FUNCAO", 5, 2),
                  campo("PA_CODIGO_SUBFUNCAO", 6, 3), campo("PA_CODIGO_PROGRAMA", 7, 4), campo("PA_CODIGO_PA", 8, 1),
                  campo("PA_NUMERO_PA", 9, 3), campo("PA_NUMERO_SUBPA", 10, 4), campo("PA_CODIGO_TIPO_ORCAMENTO", 11, 1),
                  campo("PA_NOME_PA", 12, 120), campo("PA_DESCRICAO_PA", 13, 255), campo("PA_VALOR", 14, 20, Regra::Valor)},
                 {}});
    return r;
}

// The callback is optional; without it the import runs the same and reports no percentages.
void progresso(const SimContexto &ctx, int porcento)
{
    if (ctx.mostraProgressoItens)
        ctx.mostraProgressoItens(porcento);
}

// The request's answer without its first (header) line.
QByteArray baixa(platform::ClienteWeb &cliente, const QUrl &endereco)
{
    // A failed request and an answer with no bytes both raise WebError, which stops the import
    // while the old tables are still untouched. The address is shown without its query.
    const platform::RespostaWeb resposta = cliente.get(endereco);
    if (!resposta.ok())
        throw platform::WebError(QStringLiteral("Download do Orçamento - TCM: ") + resposta.erro);
    if (resposta.corpo.isEmpty())
        throw platform::WebError(QStringLiteral("Download do Orçamento - TCM: resposta vazia de ")
                                 + endereco.toString(QUrl::RemoveQuery));
    // Everything up to and including the first line feed is dropped: "A;B\n1;2\n" becomes "1;2\n".
    // An answer without a line feed is taken as a header alone and gives an empty file, not an
    // error.
    const qsizetype fim = resposta.corpo.indexOf('\n');
    return fim < 0 ? QByteArray() : resposta.corpo.mid(fim + 1);
}

// Turns one CSV position into the value to bind. Decimal and integer rules return at once with the
// typed value; the others read text and then cut it.
QVariant valorDoCampo(const platform::CsvFile &arquivo, int linha, const CampoOrcamentoTribunal &c, int ano)
{
    using platform::CsvField;
    using platform::CsvType;
    switch (c.regra) {
    case Regra::Valor:
        return arquivo.value(linha, c.campo, CsvField{CsvType::Decimal, 0}, c.coluna);
    case Regra::Inteiro:
        return arquivo.value(linha, c.campo, CsvField{CsvType::Integer, 0}, c.coluna);
    default:
        break;
    }
    QString texto = arquivo.value(linha, c.campo, CsvField{CsvType::Text, c.largura}, c.coluna).toString();
    // Before 2019 the source specification keeps its first two characters.
    if (c.regra == Regra::Fonte && ano < 2019)
        texto = texto.left(2);
    // Unit codes keep their first two characters, so 0203 becomes 02. A rubric shorter than 13
    // characters gives an empty complement.
    switch (c.regra) {
    case Regra::DoisPrimeiros:
        return texto.left(2);
    case Regra::Rubrica:
        return texto.left(12);
    case Regra::Complemento:
        return texto.mid(12, 3);
    default:
        return texto;
    }
}

// Loads one saved file into its table. It opens no transaction of its own: the caller must hold
// one, and commits after the last table.
void carrega(SimContexto &ctx, platform::Database &db, const RecursoOrcamentoTribunal &r, const QString &caminho,
             const QString &competencia, int ano)
{
    ctx.status(r.etapa);
    progresso(ctx, r.progresso);
    ctx.eventos();
    // Column order is type, competence, read fields, fixed fields. The binding below counts its
    // parameters in that same order, so a change to one must be made in the other. SIM_OR103 has 2
    // + 6 + 5 columns, hence P0 to P12.
    QStringList colunas{r.prefixo + QStringLiteral("_TIPO_DOCUMENTO"), r.prefixo + QStringLiteral("_COMPETENCIA")};
    for (const CampoOrcamentoTribunal &c : r.campos)
        colunas << c.coluna;
    for (const auto &[coluna, valor] : r.fixos)
        colunas << coluna;
    QStringList marcas;
    for (int i = 0; i < colunas.size(); ++i)
        marcas << QStringLiteral(":P%1").arg(i);
    // The statement is built once per table and bound again for every row; names come from the
    // resource table, values go in as parameters.
    platform::Query insercao = db.query(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                            .arg(r.tabela, colunas.join(QStringLiteral(", ")),
                                                 marcas.join(QStringLiteral(", "))));
    // The header was already cut off when the answer was saved, so row 0 is data.
    const platform::CsvFile arquivo = platform::CsvFile::read(caminho, false, u';');
    arquivo.checkText();
    for (int linha = 0; linha < arquivo.size(); ++linha) {
        int p = 0;
        insercao.bind(QStringLiteral("P%1").arg(p++), r.tipo);
        insercao.bind(QStringLiteral("P%1").arg(p++), competencia);
        for (const CampoOrcamentoTribunal &c : r.campos)
            insercao.bind(QStringLiteral("P%1").arg(p++), valorDoCampo(arquivo, linha, c, ano));
        for (const auto &[coluna, valor] : r.fixos)
            insercao.bind(QStringLiteral("P%1").arg(p++), valor);
        try {
            // For resources with recusaIgnorada a refused row is left out and the next one is
            // tried, so the table may end with fewer rows than the file. The catch covers the
            // insert alone: an error while reading a value still ends the load.
            insercao.exec();
        } catch (const DatabaseError &) {
            if (!r.recusaIgnorada)
                throw;
        }
        ctx.eventos();
    }
}

} // namespace

const std::vector<RecursoOrcamentoTribunal> &RecursosOrcamentoTribunal()
{
    // Built on the first call and kept for the whole run, so references to it stay valid.
    static const std::vector<RecursoOrcamentoTribunal> recursos = montaRecursos();
    return recursos;
}

// Tables in the order they are filled. A resource whose table is missing here would be downloaded
// but never loaded.
const QStringList &OrdemCargaOrcamentoTribunal()
{
    static const QStringList ordem{QStringLiteral("SIM_OR103"), QStringLiteral("SIM_UO104"), QStringLiteral("SIM_RE201"),
                                   QStringLiteral("SIM_DE202"), QStringLiteral("SIM_PG205"), QStringLiteral("SIM_PA203"),
                                   QStringLiteral("SIM_EP2004")};
    return ordem;
}

// Runs in the order check, download, delete, load, commit. The checks come before any request, and
// the downloads before any change to the database.
void ImportaOrcamentoTribunal(SimContexto &ctx, platform::Database &db)
{
    const QString ano = ctx.anoCompetencia();
    {
        // Competences are MMYYYY, so four characters from the third are the year: 032023 gives
        // 2023. One SIM_BD302 row of the year is enough to show the notice and abort, whatever the
        // month of the current competence.
        auto q = db.query(QStringLiteral("SELECT FIRST 1 BD_COMPETENCIA FROM SIM_BD302 WHERE "
                                         "SUBSTRING(BD_COMPETENCIA FROM 3 FOR 4) = :ANO ORDER BY BD_COMPETENCIA"));
        q.bind(QStringLiteral("ANO"), ano).exec();
        if (q.next()) {
            MostraAviso(q.text(QStringLiteral("BD_COMPETENCIA")) + QStringLiteral(" - Gerado SIM de Competencias Posteriores! "));
            platform::silentAbort();
        }
    }
    // The budget panel's competence ("00" and the year) or its January.
    const QString mes = ctx.mesCompetencia();
    // Other months, and entity type 5, return silently with nothing downloaded or deleted.
    if ((mes != QLatin1String("00") && mes != QLatin1String("01")) || ctx.TipoEntidadeSim == 5)
        return;

    // The exercise is sent as the year followed by 00, so 2023 goes as 202300.
    QList<QPair<QString, QString>> consulta{{QStringLiteral("codigo_municipio"), ctx.CodigoMunicipio},
                                            {QStringLiteral("exercicio_orcamento"), QString::number(ctx.Exercicio) + QStringLiteral("00")}};
    // Type 1 asks without an organ code. Other types add the lowest code in ORGAO, or an empty one
    // when the table has no rows.
    if (ctx.TipoEntidadeSim != 1) {
        const QVariant orgao = db.scalar(QStringLiteral("SELECT FIRST 1 ORGCODIGO FROM ORGAO ORDER BY ORGCODIGO"));
        consulta.append({QStringLiteral("codigo_orgao"), orgao.isNull() ? QString() : orgao.toString()});
    }
    const QString host = HostDadosAbertosTribunal();

    ctx.status(QStringLiteral("Fazendo Download do Orçamento - TCM"));
    ctx.eventos();
    platform::ClienteWeb cliente;
    ConfiguraClienteTribunal(cliente);
    cliente.cabecalhos = {{"Accept", "text/html, */*"}, {"Cache-Control", "no-cache"}};
    // The folder and the saved files are removed when this object leaves scope, on errors too.
    QTemporaryDir pasta;
    if (!pasta.isValid())
        throw FileError(QStringLiteral("Não foi possível criar a pasta temporária do Orçamento - TCM"));
    const QDir destino(pasta.path());
    const auto &recursos = RecursosOrcamentoTribunal();
    // Indexed by the download loop and again by the delete loop; an eighth resource or table needs
    // an eighth step here.
    const int progressoDownload[] = {14, 28, 42, 57, 71, 85, 100};
    for (size_t i = 0; i < recursos.size(); ++i) {
        const QByteArray corpo = baixa(cliente, EnderecoSeguroDadosAbertosTribunal(host, recursos[i].recurso, consulta));
        platform::writeWholeFile(destino.filePath(recursos[i].arquivo), corpo);
        progresso(ctx, progressoDownload[i]);
    }

    // Rows are stored under 00 and the year even when the import runs in January: 012023 loads as
    // 002023.
    const QString competencia = QStringLiteral("00") + ano;
    platform::Transaction transacao(db);
    ctx.status(QStringLiteral("Apagando Histórico do Orçamento"));
    ctx.eventos();
    progresso(ctx, 0);
    // These deletes and the ones below have no condition, so they empty the tables for all
    // competences.
    for (const char *t : {"SIM_ARQUIVOS", "SIM_DO200", "SIM_ERROS"})
        db.exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    // The exact reverse of the load order, so what is filled last is emptied first. Keep the two
    // lists mirrored.
    const QStringList apagadas{QStringLiteral("SIM_EP2004"), QStringLiteral("SIM_PA203"), QStringLiteral("SIM_PG205"),
                               QStringLiteral("SIM_DE202"),  QStringLiteral("SIM_RE201"), QStringLiteral("SIM_UO104"),
                               QStringLiteral("SIM_OR103")};
    for (int i = 0; i < apagadas.size(); ++i) {
        db.exec(QStringLiteral("DELETE FROM ") + apagadas[i]);
        progresso(ctx, progressoDownload[i]);
    }
    ctx.status(QStringLiteral("Inserindo Orçamento no Banco de Dados"));
    ctx.eventos();
    progresso(ctx, 0);
    for (const QString &tabela : OrdemCargaOrcamentoTribunal())
        for (const RecursoOrcamentoTribunal &r : recursos)
            if (r.tabela == tabela)
                carrega(ctx, db, r, destino.filePath(r.arquivo), competencia, ctx.Exercicio);
    // The table was emptied above, so this touches just the rows loaded now; their P becomes X
    // before anyone outside the transaction can see them committed.
    db.exec(QStringLiteral("UPDATE SIM_EP2004 SET TPENVIO = 'X'"));
    transacao.commit();
}

void RegistraImportacaoOrcamentoTribunal(RegistroEscritoresSim &registro)
{
    registro.registra(QStringLiteral("Button30"), ImportaOrcamentoTribunal, JanelaSimAntiga);
}
