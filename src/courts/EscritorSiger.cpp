/*
 * Produces the "|"-separated files of the SIGER return from writers that are plain data. GeraSiger
 * clears the folder of the known file names, then hands the writers one after another to
 * EscreveSiger. That stages the source rows in the writer's table, reads them back in order as
 * finished lines, and writes the file after the transaction has ended. The column makers return
 * functions that run later, once per staged row, while the SQL makers only build text. The run
 * context passes through all of it, giving the unit filter, the folder and the window's callbacks.
 */
#include "EscritorSiger.h"

#include "platform/AnsiText.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/Text.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace courts {

using namespace Qt::StringLiterals;

QString ContextoSiger::pasta() const
{
    return Pasta.isEmpty() ? PastaSiger() : Pasta;
}

QString PastaSiger()
{
    QString pasta = platform::mapFixedPath(u"C:\\QUARVO\\"_s);
    // Trailing separators are cut so that the path reads the same in messages and joins; a lone
    // "/" is kept, since cutting it would leave an empty path.
    while (pasta.size() > 1 && pasta.endsWith(u'/'))
        pasta.chop(1);
    return pasta;
}

ColunaSiger TextoSiger(const QString &nome, const QString &campo)
{
    // campo is captured by copy because the function is stored in the column and called long after
    // this call has returned.
    return {nome, TipoColunaSiger::Texto,
            [campo](const platform::Query &f, const ContextoSiger &, int) { return QVariant(f.text(campo)); }};
}

ColunaSiger ValorSiger(const QString &nome, const QString &campo)
{
    // The amount travels in the QVariant as a Currency. estagia takes it out with
    // value<Currency>() whenever the kind is Valor, so kind and content must change together.
    return {nome, TipoColunaSiger::Valor, [campo](const platform::Query &f, const ContextoSiger &, int) {
                return QVariant::fromValue(f.money(campo));
            }};
}

ColunaSiger FixoSiger(const QString &nome, const QString &texto)
{
    return {nome, TipoColunaSiger::Texto, [texto](const platform::Query &, const ContextoSiger &, int) { return QVariant(texto); }};
}

ColunaSiger FormaSiger(const QString &nome, const QString &campo, const std::function<QString(const QString &)> &forma)
{
    return {nome, TipoColunaSiger::Texto, [campo, forma](const platform::Query &f, const ContextoSiger &, int) {
                return QVariant(forma(f.text(campo)));
            }};
}

QString NumeroSiger(qint64 numero)
{
    // Zero-filled digits keep their numeric order even when compared as text: "0000000009" comes
    // before "0000000010", while "9" would come after "10".
    return AlinhaTexto(10, u"0"_s, QString::number(numero), u"I"_s);
}

QString ValorTextoSiger(const Currency &valor)
{
    return valor.formatPlain();
}

QString PosicoesSiger(const QString &codigo, std::initializer_list<int> larguras)
{
    QStringList partes;
    qsizetype inicio = 0;
    for (int largura : larguras) {
        // Past the end of the code mid() gives an empty part, so a short code keeps its dots:
        // "111" with {1,1,1,1,2} gives "1.1.1..". Characters beyond the sum of the widths are
        // dropped.
        partes << codigo.mid(inicio, largura);
        inicio += largura;
    }
    return partes.join(u'.');
}

QString SomasSiger(const QString &chaveLista, const QString &deLista, const std::vector<SomaSiger> &somas)
{
    QStringList colunas{u"M.CHAVE"_s};
    // The key list goes in as K = 0 with a NULL amount. It matches no sum, but it makes a group
    // for each listed key, so a key without movements still comes out with zeros.
    QStringList ramos{u"SELECT "_s + chaveLista + u", 0, NULL "_s + deLista};
    int k = 0;
    for (const SomaSiger &soma : somas) {
        ++k;
        // The number k ties a sum's column to its branches: for the second sum, the column adds
        // the rows with M.K = 2 and its branches select the constant 2. Several branches of one
        // sum share the number and so add up.
        colunas << u"COALESCE(SUM(CASE WHEN M.K = %1 THEN M.V END), 0) AS %2"_s.arg(k).arg(soma.coluna);
        for (const RamoSiger &r : soma.ramos)
            ramos << u"SELECT "_s + r.chave + u", "_s + QString::number(k) + u", "_s + r.valor + u" "_s + r.de;
    }
    // UNION ALL is needed here, as a plain UNION would merge two equal amounts of the same key
    // into one and lower the sum.
    return u"SELECT "_s + colunas.join(u", "_s) + u" FROM ("_s + ramos.join(u" UNION ALL "_s)
           + u") M (CHAVE, K, V) GROUP BY M.CHAVE"_s;
}

QString FonteSiger(const SecaoSiger &escritor, const ContextoSiger &ctx)
{
    QString filtro;
    // This condition has to stay the same as the one in estagia that binds CODIGOUG; otherwise the
    // statement would have a parameter without a value, or a value without a parameter.
    if (ctx.porUnidade() && !escritor.orgao.isEmpty())
        filtro = u" AND EXISTS (SELECT 1 FROM UND_ORC_UND_GES UG WHERE UG.UOGORGAO = "_s + escritor.orgao
                 + u" AND UG.UOGUNIDADE = "_s + escritor.unidade + u" AND UG.UOGUNIDADEGESTORA = :CODIGOUG)"_s;
    QString sql = escritor.fonte;
    // The filter begins with " AND", so the marker must stand after an existing condition in the
    // statement. Without a unit it is replaced by nothing and the whole entity is read.
    sql.replace(u"{FILTRO}"_s, filtro);
    return sql;
}

namespace {

void estagio(const ContextoSiger &ctx, const QString &texto)
{
    if (!texto.isEmpty() && ctx.mostraEstagio)
        ctx.mostraEstagio(texto);
}

void estagia(platform::Database &db, ContextoSiger &ctx, const EscritorSiger &escritor)
{
    // Rows of an earlier run must go first, because the read-back takes whatever the table holds.
    // This also happens for a writer without sections.
    db.exec(u"DELETE FROM "_s + escritor.tabela);
    if (escritor.secoes.empty())
        return;
    QStringList nomes, marcas;
    // The first section alone decides the INSERT's columns. Later sections bind by name to the
    // same statement, which is why they must name the same columns.
    for (const ColunaSiger &c : escritor.secoes.front().colunas) {
        nomes << c.nome;
        marcas << u":"_s + c.nome;
    }
    platform::Query insere(db, u"INSERT INTO "_s + escritor.tabela + u" ("_s + nomes.join(u", "_s) + u", SEQ) VALUES ("_s
                                   + marcas.join(u", "_s) + u", :SEQ)"_s);
    // The count runs on across sections: if the first stages 3 rows, the second starts at
    // 0000000004.
    qint64 sequencia = 0;
    QString textoItem;
    for (const SecaoSiger &secao : escritor.secoes) {
        estagio(ctx, secao.estagio);
        platform::Query fonte(db, FonteSiger(secao, ctx));
        platform::Params parametros = secao.parametros ? secao.parametros(ctx) : platform::Params{};
        if (ctx.porUnidade() && !secao.orgao.isEmpty())
            parametros.emplace_back(u"CODIGOUG"_s, ctx.CodigoUG);
        fonte.bind(parametros).exec();
        // item is the place of the staging column shown in the item box; -1 means that the name is
        // read from the source row instead.
        int item = -1;
        for (std::size_t i = 0; i < secao.colunas.size(); ++i)
            if (secao.colunas[i].nome == secao.item)
                item = int(i);
        while (fonte.next()) {
            // Without an entradas function a row gives the single entry 0. A function that returns
            // an empty list stages nothing for that row.
            const std::vector<int> entradas = secao.entradas ? secao.entradas(fonte) : std::vector<int>{0};
            for (int entrada : entradas) {
                for (std::size_t i = 0; i < secao.colunas.size(); ++i) {
                    const ColunaSiger &c = secao.colunas[i];
                    const QVariant v = c.valor(fonte, ctx, entrada);
                    // With several entries the value of the last one remains, and it is shown once
                    // after the source row is done.
                    if (int(i) == item)
                        textoItem = v.toString();
                    if (c.tipo == TipoColunaSiger::Valor)
                        insere.bind(c.nome, v.value<Currency>());
                    else
                        insere.bind(c.nome, v);
                }
                insere.bind(u"SEQ"_s, NumeroSiger(++sequencia));
                insere.exec();
            }
            if (ctx.mostraItem && !secao.item.isEmpty())
                ctx.mostraItem(item >= 0 ? textoItem : fonte.text(secao.item));
            if (ctx.processaEventos)
                ctx.processaEventos();
        }
    }
}

// The kinds of the line's fields, from the writer's columns.
std::vector<TipoColunaSiger> tiposDaLinha(const EscritorSiger &escritor)
{
    // One kind per line field, in line order, so that le can use the same index for kinds, places
    // and forms. A name not found among the columns, such as "#", stays Texto.
    std::vector<TipoColunaSiger> tipos;
    for (const QString &campo : escritor.linha) {
        TipoColunaSiger tipo = TipoColunaSiger::Texto;
        if (!escritor.secoes.empty())
            for (const ColunaSiger &c : escritor.secoes.front().colunas)
                if (c.nome == campo)
                    tipo = c.tipo;
        tipos.push_back(tipo);
    }
    return tipos;
}

const QString NumeroDaLinha = QStringLiteral("#");

// Appends to linhas, so successive calls build one file. The table given must have the line's
// columns and SEQ, which is added to any order.
void le(platform::Database &db, const EscritorSiger &escritor, const QString &tabela, const QString &condicao,
        const QString &ordem, platform::AnsiLines &linhas)
{
    const std::vector<TipoColunaSiger> tipos = tiposDaLinha(escritor);
    // The columns read, the line number aside; each field's place among them.
    QStringList colunas;
    // For the fields "#", "CONTA", "VALOR" the places are -1, 0, 1 and the SELECT names just the
    // last two.
    std::vector<int> posicoes;
    // These point into the writer's own map, which stays unchanged while the rows are read.
    std::vector<const std::function<QString(const QString &)> *> formas;
    for (const QString &campo : escritor.linha) {
        posicoes.push_back(campo == NumeroDaLinha ? -1 : int(colunas.size()));
        if (campo != NumeroDaLinha)
            colunas << campo;
        const auto forma = escritor.formas.find(campo);
        formas.push_back(forma == escritor.formas.end() ? nullptr : &forma->second);
    }
    QString sql = u"SELECT "_s + colunas.join(u", "_s) + u" FROM "_s + tabela;
    if (!condicao.isEmpty())
        sql += u" WHERE "_s + condicao;
    sql += u" ORDER BY "_s + (ordem.isEmpty() ? QString() : ordem + u", "_s) + u"SEQ"_s;
    platform::Query leitura(db, sql);
    leitura.exec();
    QString linha;
    qint64 numero = 0;
    while (leitura.next()) {
        ++numero;
        linha.clear();
        for (std::size_t i = 0; i < tipos.size(); ++i) {
            if (i > 0)
                linha += u'|';
            const int p = posicoes[i];
            // The kind is tested before the form, so a form given for an amount or a date column
            // has no effect. A null text without a form leaves the field empty between its
            // separators.
            if (p < 0)
                linha += NumeroSiger(numero);
            else if (tipos[i] == TipoColunaSiger::Valor)
                linha += ValorTextoSiger(leitura.money(p));
            else if (tipos[i] == TipoColunaSiger::Data)
                linha += leitura.isNull(p) ? QString() : leitura.value(p).toDate().toString(u"dd/MM/yyyy"_s);
            else if (formas[i])
                linha += (*formas[i])(leitura.isNull(p) ? QString() : leitura.value(p).toString());
            else if (!leitura.isNull(p))
                linha += leitura.value(p).toString();
        }
        linhas << linha;
    }
}

}

void EscreveSiger(platform::Database &db, ContextoSiger &ctx, const EscritorSiger &escritor)
{
    platform::AnsiLines linhas;
    platform::inTransaction(db, [&] {
        estagia(db, ctx, escritor);
        estagio(ctx, escritor.escrita);
        le(db, escritor, escritor.tabela, {}, escritor.ordem, linhas);
        for (const ParteSiger &parte : escritor.partes)
            le(db, escritor, parte.tabela, parte.condicao, parte.ordem, linhas);
    });
    // Reached only if the transaction did not throw, so a failure in staging or reading leaves the
    // file unwritten.
    platform::writeAnsiFile(QDir(ctx.pasta()).filePath(escritor.arquivo), linhas);
}

const QStringList &ArquivosSiger()
{
    // A writer with a new file name needs it here too, or its old copy would survive a run that
    // fails early. SAE.CSV is in the list, so a run also deletes one made by GeraSae.
    static const QStringList nomes{
        u"BO01_BalanOrca_Quad_Pric_ReceiOrcam.CSV"_s, u"BO02_Balan_Orc_Quad_Princ_Desp_Orc.CSV"_s,
        u"BO03_Quadro_exec_RP_nao_process.csv"_s,     u"BO04_Quadro_exec_RP_Proc_NProc_Liq.CSV"_s,
        u"CAM03_Demo_03_CredAdicional_Exercio.CSV"_s, u"D002A_Receita_Segu_Categ_Economica.CSV"_s,
        u"D002B_Desp_Segu_Categ_Economica.CSV"_s,     u"D006_Arq_Unico_Anex_6_7_8_9_Lei4320.CSV"_s,
        u"D011_Comp_Desp_Autoriz_com_Realiz.CSV"_s,   u"LD_Livro_Diario.CSV"_s,
        u"SAE.CSV"_s};
    return nomes;
}

const std::vector<const EscritorSiger *> &EscritoresSiger()
{
    static const std::vector<const EscritorSiger *> escritores{
        &EscritorBO01(),  &EscritorBO02(),  &EscritorBO03(), &EscritorBO04(), &EscritorCAM03(),
        &EscritorD002A(), &EscritorD002B(), &EscritorD006(), &EscritorD011(), &EscritorDiario()};
    return escritores;
}

void GeraSiger(platform::Database &db, ContextoSiger &ctx, const std::vector<const EscritorSiger *> &escritores)
{
    const QString pasta = ctx.pasta();
    if (!QDir().mkpath(pasta))
        throw FileError(u"Não foi possível criar a pasta %1"_s.arg(QDir::toNativeSeparators(pasta)));
    // Only this return's own files: other programs keep theirs in the folder.
    for (const QFileInfo &f : QDir(pasta).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        // The comparison ignores case because on a case-sensitive file system "sae.csv" and
        // "SAE.CSV" are different files.
        for (const QString &nome : ArquivosSiger())
            if (f.fileName().compare(nome, Qt::CaseInsensitive) == 0)
                QFile::remove(f.filePath());
    }
    // Each writer has its own transaction. If one throws, the files already written stay, the
    // later writers do not run and the closing message is not shown.
    for (const EscritorSiger *escritor : escritores)
        EscreveSiger(db, ctx, *escritor);
    platform::prompt().message(QGuiApplication::applicationDisplayName(),
                               u"Arquivos Gerados na pasta "_s + QDir::toNativeSeparators(pasta),
                               platform::PromptIcon::None);
}

}
