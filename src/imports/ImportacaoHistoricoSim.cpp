/*
 * Reads the SIM text files of one competence from a folder and stores their lines in the SIM
 * history tables, with the budget registry rows when asked. Each kind of file is described by a
 * TipoHistoricoSim; ImportaHistoricoSim and ImportaAutarquiaSim gather the kinds, open each file
 * through abreArquivo and hand it to ImportacaoSim, whose callback adjusts and inserts line by
 * line. Faults of files and fields pile up in one list shared by the whole run: while it is empty
 * rows are stored, afterwards the files left are only checked. A run's changes stand only once
 * confirma is reached; with faults the run is dropped first and the findings written after it.
 * VerificaArquivosHistoricoSim makes the same kind of check without storing.
 */
#include "ImportacaoHistoricoSim.h"

#include "ImportacaoHistoricoSimInterno.h"
#include "LinhasOrcamentoSim.h"

#include "platform/Database.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"
#include "sim/core/SimArquivos.h"
#include "sim/core/SimContexto.h"
#include "sim/core/SimMarcas.h"
#include "sim/core/SimSiafic.h"
#include "sim/history/LimpaCompetencia.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QSet>

using importacao_historico::s;
using importacao_historico::soNumeros;

// --- The run -------------------------------------------------------------------

std::optional<int> GovernoImportacaoSim(const ContextoHistoricoSim &ctx)
{
    // The SIM window's governo wins over the code typed in the context. Zero, a negative number or
    // a text that is no integer counts as not given, so " 12 " gives 12 while "0" and "12a" give
    // nothing.
    if (ctx.sim && ctx.sim->GovernoAtual > 0)
        return ctx.sim->GovernoAtual;
    bool ok = false;
    const int governo = ctx.codigoGoverno.trimmed().toInt(&ok);
    if (ok && governo > 0)
        return governo;
    return std::nullopt;
}

// Finds a file whatever the case of its name, since SIM files arrive as RE201003.ORC or
// re201003.orc and some file systems tell these apart. An empty result means not found or no such
// folder. The path returned carries the spelling on disk, not the one asked for.
QString LocalizaArquivoSim(const QString &pasta, const QString &nome)
{
    const QDir dir(pasta);
    // The empty folder is tested by itself because QDir takes an empty path as the current
    // directory, which exists.
    if (pasta.isEmpty() || !dir.exists())
        return QString();
    QStringList achados;
    for (const QString &entrada : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (entrada.compare(nome, Qt::CaseInsensitive) == 0)
            achados << entrada;
    // Two spellings side by side leave no way to know which one is meant, so neither is chosen.
    // Sorting keeps the message the same whatever order the folder lists them in.
    if (achados.size() > 1) {
        achados.sort();
        throw platform::CsvFieldError(QStringLiteral("Arquivos %1: um arquivo em duas grafias").arg(achados.join(s(" e "))));
    }
    return achados.isEmpty() ? QString() : dir.filePath(achados.first());
}

namespace {

QString nomeDoArquivo(const ContextoHistoricoSim &ctx, const TipoImportacaoSim &t)
{
    // The competence is MMYYYY but the file name has the year first: "032010" with prefix RE and
    // extension ORC gives RE201003.ORC.
    return t.prefixo + ctx.competencia.mid(2, 4) + ctx.competencia.left(2) + u'.' + t.extensao;
}

// What a field's error says after its place ("Arquivo X, linha 2, campo 3 (Y): ...").
QString motivo(const QString &mensagem)
{
    // Cuts at the first ": ", as the findings hold file, line and field in columns of their own. A
    // message without that mark is kept whole.
    const int i = mensagem.indexOf(QStringLiteral(": "));
    return i < 0 ? mensagem : mensagem.mid(i + 2);
}

QString nomeDoCampo(const TipoHistoricoSim &t, int posicao)
{
    // Fields without a name in the profile are numbered among themselves, named ones not counting.
    // With a name only at position 2, position 1 is C1, position 2 gives its name and position 3
    // is C2.
    int numero = 0;
    for (int i = 1; i <= posicao; ++i) {
        const auto nome = t.perfil.nomes.find(i);
        if (nome != t.perfil.nomes.end()) {
            if (i == posicao)
                return nome->second;
        } else {
            ++numero;
        }
    }
    return QStringLiteral("C%1").arg(numero);
}

} // namespace

namespace {

// A line's field count; false (a finding) when it is not the kind's.
bool verificaCampos(const platform::CsvFile &arquivo, int i, const TipoHistoricoSim &t,
                    std::vector<FalhaArquivoSim> &falhas)
{
    // A line may have from n to n + naoLidos fields, the surplus being known to the layout but not
    // read. With n = 12 and naoLidos = 2, 10 fields point at position 11, the first one lacking,
    // and 15 at position 13, which has no name and leaves the field blank.
    const int n = int(t.tipo.campos.size());
    const int linha = arquivo.record(i).line;
    const int held = int(arquivo.record(i).fields.size());
    if (held < n || held > n + t.perfil.naoLidos) {
        const int posicao = held < n ? held + 1 : n + 1;
        falhas.push_back({arquivo.fileName(), linha, posicao <= n ? nomeDoCampo(t, posicao) : QString(),
                          held < n ? QStringLiteral("%1 campos; a linha termina no campo %2").arg(n).arg(held)
                                   : QStringLiteral("%1 campos; a linha tem %2 (outro leiaute)")
                                         .arg(n + t.perfil.naoLidos)
                                         .arg(held)});
        return false;
    }
    return true;
}

// Every fault of one taken line: its field count, then each field.
void verificaLinha(const platform::CsvFile &arquivo, int i, const TipoHistoricoSim &t,
                   std::vector<FalhaArquivoSim> &falhas)
{
    const int n = int(t.tipo.campos.size());
    const int linha = arquivo.record(i).line;
    // A line of the wrong length stops here: its fields may be shifted, and an error for each
    // would only bury the real one.
    if (!verificaCampos(arquivo, i, t, falhas))
        return;
    // The values read are thrown away; only the conversion matters. The try stands inside the loop
    // so that one line can give several findings.
    for (int p = 1; p <= n; ++p) {
        try {
            arquivo.value(i, p, t.tipo.campos[std::size_t(p - 1)].formato);
        } catch (const platform::CsvFieldError &e) {
            falhas.push_back({arquivo.fileName(), linha, nomeDoCampo(t, p), motivo(e.message())});
        }
    }
}

// The file of a kind, read; a fault of its name or code page is recorded and
// gives no file.
std::optional<platform::CsvFile> abreArquivo(const ContextoHistoricoSim &ctx, const TipoHistoricoSim &t,
                                             std::vector<FalhaArquivoSim> &falhas)
{
    const QString nome = nomeDoArquivo(ctx, t.tipo);
    QString caminho;
    try {
        caminho = LocalizaArquivoSim(ctx.pasta, nome);
    } catch (const platform::CsvFieldError &e) {
        falhas.push_back({nome, 0, QString(), e.message()});
        return std::nullopt;
    }
    // An absent file is no fault here: the read is given the expected path and no finding is
    // recorded.
    if (caminho.isEmpty())
        return platform::CsvFile::read(QDir(ctx.pasta).filePath(nome));
    platform::CsvFile arquivo = platform::CsvFile::read(caminho);
    // The text is checked as a whole before any line is used, so a file with a bad character
    // stores none of its rows.
    try {
        arquivo.checkText();
    } catch (const platform::CsvFieldError &e) {
        // "Arquivo X, linha L, campo F: why"
        const QString m = e.message();
        // The place is known only from the message, so it is taken apart again: in "linha 7, campo
        // 3: why" the number after "linha " runs to the comma and the one after "campo " to the
        // colon, giving 7 and 3. A part that is lacking or no number becomes 0, and field 0 is
        // reported without a name.
        const int l = m.indexOf(QStringLiteral("linha ")), c = m.indexOf(QStringLiteral("campo "));
        const int linha = l < 0 ? 0 : m.mid(l + 6).section(u',', 0, 0).toInt();
        const int campo = c < 0 ? 0 : m.mid(c + 6).section(u':', 0, 0).toInt();
        falhas.push_back({arquivo.fileName(), linha, campo > 0 ? nomeDoCampo(t, campo) : QString(), motivo(m)});
        return std::nullopt;
    }
    return arquivo;
}

} // namespace

// Checks the files of the kinds given and returns the findings of them all, empty when there are
// none. A file that cannot be opened adds its own finding and the next kind goes on. It needs no
// database and writes nothing.
std::vector<FalhaArquivoSim> VerificaArquivosHistoricoSim(const ContextoHistoricoSim &ctx,
                                                          const std::vector<TipoHistoricoSim> &tipos)
{
    std::vector<FalhaArquivoSim> falhas;
    for (const TipoHistoricoSim &t : tipos) {
        const std::optional<platform::CsvFile> arquivo = abreArquivo(ctx, t, falhas);
        if (!arquivo)
            continue;
        // A line skipped by its first field is still read whole.
        for (int i = 0; i < arquivo->size(); ++i)
            if (ImportacaoSim::primeiroCampoDeTres(*arquivo, i))
                verificaLinha(*arquivo, i, t, falhas);
            else
                verificaCampos(*arquivo, i, t, falhas);
    }
    return falhas;
}

namespace {

// What a refused row of a kind does beyond being left out.
void recusaDoTipo(const TipoHistoricoSim &t, const QString &mensagem, const QString &arquivo, int linha)
{
    // Silenciosa drops the row without a word and Mostra shows the database's message.
    // MostraForaDeChaves keeps quiet about key violations, such as a row imported twice, and falls
    // through to Mostra for the rest. Para ends the whole run, naming the file without its folder.
    switch (t.recusa) {
    case RecusaHistoricoSim::Silenciosa:
        return;
    case RecusaHistoricoSim::MostraForaDeChaves:
        if (mensagem.contains(QLatin1String("FOREIGN KEY")) || mensagem.contains(QLatin1String("PRIMARY")))
            return;
        [[fallthrough]];
    case RecusaHistoricoSim::Mostra:
        MensagemImportacaoSim(mensagem);
        return;
    case RecusaHistoricoSim::Para:
        ParaImportacaoSim(QStringLiteral("Arquivo %1, linha %2: %3").arg(QFileInfo(arquivo).fileName()).arg(linha).arg(mensagem));
    }
}

// The register row a payroll or patrimony step writes itself: its title as
// it stands, its total as given (an empty text for none), no governo.
void registroDoPasso(platform::Database &db, const QString &competencia, const TipoHistoricoSim &t,
                     const QString &arquivo, int linhas, const QString &somatorio)
{
    db.exec(s("INSERT INTO SIM_ARQUIVOS (LINHAS, ARQUIVO, NOME, SOMATORIO, MESANO, BLOCO, ORDEM, CODARQ) VALUES "
              "(:LINHAS, :ARQUIVO, :NOME, :SOMATORIO, :MESANO, :BLOCO, :ORDEM, :CODARQ)"),
            {{s("LINHAS"), QString::number(linhas)},
             {s("ARQUIVO"), arquivo},
             {s("NOME"), t.tipo.nome},
             {s("SOMATORIO"), somatorio},
             {s("MESANO"), competencia},
             {s("BLOCO"), t.bloco},
             {s("ORDEM"), t.ordem},
             {s("CODARQ"), t.tipo.codigo}});
}

// Follows directly on the later competence found, hence the leading blank and dash: "042010 - Há
// Histórico...".
const QString TextoNovaCompetencia = s(" - Há Histórico de Competencias Posteriores! ");

// Callers write no return after it, and ImportaHistoricoSim reads *governo right after its check,
// so control must not come back from here.
void para(const QString &mensagem)
{
    ParaImportacaoSim(mensagem);
}

// The competence MMYYYY as YYYYMM, which orders by year, then month.
QString chaveCompetencia(const QString &coluna)
{
    // MMYYYY compared as text would put 122009 after 012010; turned round they are 200912 and
    // 201001 and order rightly. The other side of a comparison has to be built as year and month
    // too. arg fills both places of %1 with the column.
    return QStringLiteral("SUBSTRING(%1 FROM 3 FOR 4) || SUBSTRING(%1 FROM 1 FOR 2)").arg(coluna);
}

// Budget mode's wipe: the budget kinds' history, the register and the
// findings; with CheckBox1 also the registry and budget tables.
void apagaOrcamento(const ContextoHistoricoSim &ctx, platform::Database &db)
{
    // Only SIM_OR103 tells whether an earlier budget exists; when it is empty nothing is asked or
    // deleted. A "no" does not end the run: the import goes on and its rows join those already
    // there.
    if (!db.exists(s("SELECT FIRST 1 1 FROM SIM_OR103")))
        return;
    if (!platform::prompt().question(s("Confirmação"), s("Já Exitem Dados no Banco, Apaga Dados Existentes??"), true,
                                     platform::PromptIcon::Question))
        return;
    ConfirmaApagarRegistroSim(db);
    // These deletions have no condition: they take the rows of every competence and governo, which
    // is why ConfirmaApagarRegistroSim asks a second time just before.
    for (const char *tabela : {"SIM_ARQUIVOS", "SIM_EP2004", "SIM_PA203", "SIM_PG205", "SIM_DE202", "SIM_RE201",
                               "SIM_UO104", "SIM_OR103", "SIM_ERROS"})
        db.exec(s("DELETE FROM ") + s(tabela));
    if (!ctx.inserirBanco)
        return;
    // The order counts where foreign keys bind these tables: DOTACOESPORFONTE goes before
    // DOTACOES, and UNIDADEORCAMENTARIA before ORGAO. Put a new table ahead of those its rows
    // refer to.
    for (const char *tabela : {"DOTACOESPORFONTE", "DOTACOES", "PROJETOSATIVIDADES", "PROGRAMAS", "SUBELEMENTODESPESA",
                               "PREVISAOFONTERECEITA", "ORCAMENTORECEITA", "PESSOA", "RPPROJETOATIVIDADE", "RPUNIDADE",
                               "UND_ORC_ORD", "UND_ORC_UND_GES", "UNIDADEGESTORA", "UNIDADEORCAMENTARIA", "ORGAO"})
        db.exec(s("DELETE FROM ") + s(tabela));
}

} // namespace

namespace {

// The registry rows of one budget line (CheckBox1): C<n> is the line's field
// n (counted from 1); "AA" revenue takes the collecting unit (MaskEdit3).
void linhaDoCadastro(LinhasOrcamentoSim &c, const QString &prefixo, const RegistroImportacaoSim &r,
                     const QString &natureza, const QString &nomeProjeto, const QString &arrecadadora)
{
    const auto f = [&r](int n) { return r.texto(n); };
    if (prefixo == QLatin1String("OR")) {
        // A line of "AA" makes no organ, and below no unit either: its revenue is entered under
        // the collecting unit instead, so "AA" itself has no place in the registry.
        if (f(4) != QLatin1String("AA"))
            c.orgao({f(4), f(6), f(5), f(7), f(8), f(9), f(10), f(11), f(12)});
    } else if (prefixo == QLatin1String("UO")) {
        if (f(4) != QLatin1String("AA"))
            c.unidade({f(4), f(5), f(6), f(7), f(8)});
    } else if (prefixo == QLatin1String("RE")) {
        // natureza comes as a parameter because the caller has by now cut field 6 to 12 characters
        // for the history row; f(6) would lack the last digits.
        c.naturezaReceita(natureza, f(9));
        const bool aa = f(4) == QLatin1String("AA");
        ReceitaSim receita;
        receita.natureza = natureza;
        receita.nome = f(9);
        // The collecting unit is four characters, organ then unit: "0203" gives organ "02" and
        // unit "03". Other lines carry the two parts in fields 4 and 5.
        receita.orgao = aa ? arrecadadora.left(2) : f(4);
        receita.unidade = aa ? arrecadadora.mid(2, 2) : f(5);
        receita.orgaoUnidade = aa ? arrecadadora : f(4) + f(5);
        receita.abreviacao = f(5);
        receita.fonte = f(7) + f(8);
        receita.exercicio = f(3);
        receita.previsao = r.dinheiro(10);
        c.receita(receita);
    } else if (prefixo == QLatin1String("DE")) {
        c.naturezaDespesa(f(6), f(7));
    } else if (prefixo == QLatin1String("PA")) {
        c.programa(f(8), f(6), f(7), f(12));
        // The fields go in by position, so their order must follow the struct's. nomeProjeto is
        // the full name, as field 13 was cut to 12 characters before the history insert.
        c.projeto({f(4), f(5), f(6), f(7), f(8), f(9), f(10), f(11), nomeProjeto, f(12)});
    } else if (prefixo == QLatin1String("EP")) {
        DotacaoSim d{f(4), f(5), f(6), f(7), f(8), f(9), f(10), f(11), f(12), f(13) + f(14), r.dinheiro(15)};
        c.dotacao(d);
    }
}

} // namespace

// A budget entry such as "002010" does not count as monthly, "032010" does, and with no monthly
// one nothing is asked. apagaOrcamento deletes as soon as this returns, so a refusal has to end
// the run inside ConfirmaImportacaoSim.
void ConfirmaApagarRegistroSim(platform::Database &db)
{
    // The register holds monthly competences too (their lock rows among
    // them): they go with it, so the user is asked again.
    if (db.exists(s("SELECT FIRST 1 1 FROM SIM_ARQUIVOS WHERE MESANO IS NOT NULL AND SUBSTRING(MESANO FROM 1 FOR 2) "
                    "<> '00' AND CHAR_LENGTH(MESANO) = 6")))
        ConfirmaImportacaoSim(s("O registro dos arquivos do SIM tem competências mensais (e seus bloqueios), "
                                "que também serão apagadas. Confirma?"));
}

// Turns the database's refusal of a revenue row into a finding. The message is recognised by its
// words: Firebird names a "FOREIGN KEY" constraint for an unknown nature and "PRIMARY or UNIQUE
// KEY" for a duplicate, which is only a warning. Another refusal is recorded with the database's
// own text.
void RecusaReceitaHistoricoSim(platform::Database &db, const QString &mensagemBanco, const QString &rubrica, int linha,
                               std::optional<int> governo)
{
    const QString tabela = s("Orç. Receita");
    if (mensagemBanco.contains(QLatin1String("FOREIGN KEY")))
        InsereErroSim(db, OcorrenciaErro, tabela, tabela, QString(),
                      s("Código da conta não localizado na tabela de Natureza"), rubrica, rubrica, linha, governo);
    else if (mensagemBanco.contains(QLatin1String("PRIMARY")))
        InsereErroSim(db, s("Aviso"), tabela, tabela, QString(), s("Registro já Existe no Banco"), rubrica, rubrica,
                      linha, governo);
    else
        InsereErroSim(db, OcorrenciaErro, tabela, tabela, QString(), mensagemBanco, rubrica, rubrica, linha, governo);
}

// Writes the register rows of one file once its lines are stored, since the totals are summed from
// the tables and not from the file. They cover what the table holds for the competence, so after
// "Adicionar" they include the rows of earlier imports. tomados goes in as the number of lines.
void RegistraTipoHistoricoSim(platform::Database &db, const QString &competencia, const TipoHistoricoSim &t,
                              const QString &arquivo, int tomados, const Currency &totalCorrente)
{
    // The four markers are filled by a single arg call, so a percent sign and digit inside a
    // condition is not taken for a marker, as chained calls would do.
    const auto somaEm = [&](const QString &tabela, const QString &colunaCompetencia, const QString &coluna,
                            const QString &condicao) {
        return Currency::fromVariant(db.scalar(QStringLiteral("SELECT SUM(%1) FROM %2 WHERE %3 = :COMP%4")
                                                   .arg(coluna, tabela, colunaCompetencia,
                                                        condicao.isEmpty() ? QString() : s(" AND ") + condicao),
                                               {{s("COMP"), competencia}}));
    };
    const auto soma = [&](const QString &coluna, const QString &condicao) {
        return somaEm(t.tipo.tabela, t.tipo.colunaCompetencia, coluna, condicao);
    };
    const auto somaDoArquivo = [&] {
        if (t.tabelaSomatorio.isEmpty())
            return soma(t.colunaSomatorio, QString());
        // The competence column is derived from the table's name, characters 5 and 6: SIM_BD302
        // gives BD_COMPETENCIA. A tabelaSomatorio therefore has to be named SIM_ and the two
        // letters its columns start with.
        return somaEm(t.tabelaSomatorio, t.tabelaSomatorio.mid(4, 2) + s("_COMPETENCIA"), t.colunaSomatorio,
                      QString());
    };
    // A kind registered by its own step takes its total first from the running sum of the file's
    // lines, then from the column sum, and otherwise has none. Here the total is stored as
    // formatted text; the other branch passes a Currency.
    if (t.registroPor == RegistroHistoricoSim::PeloPasso) {
        QString somatorio = QStringLiteral("");
        if (t.campoTotalCorrente > 0)
            somatorio = totalCorrente.formatBr();
        else if (!t.colunaSomatorio.isEmpty())
            somatorio = somaDoArquivo().formatBr();
        registroDoPasso(db, competencia, t, arquivo, tomados, somatorio);
    } else {
        const Currency total = t.colunaSomatorio.isEmpty() ? Currency() : somaDoArquivo();
        RegistraArquivoSim(db, competencia, t.tipo.codigo, arquivo, t.tipo.nome, t.bloco, t.ordem, tomados, total);
    }
    // Further totals of a kind get rows of their own, with no code, file or name and 0 lines, told
    // apart by their order. A total of zero or less is written only when marked sempre. They are
    // summed from the kind's own table, even when tabelaSomatorio names another.
    for (const TotalHistoricoSim &linha : t.totais) {
        const Currency valor = soma(linha.coluna, linha.condicao);
        if (linha.sempre || valor > Currency())
            RegistraArquivoSim(db, competencia, QString(), QString(), QString(), t.bloco, linha.ordem, 0, valor);
    }
}

// Dates the budget registry 1 January of the year. The updates have no condition, so every row of
// the six tables gets the date, not only those of this run.
void AbreOrcamentoNoAnoSim(platform::Database &db, int ano)
{
    const QDate abertura(ano, 1, 1);
    // The date columns are spelt unevenly (DOTDATAABERTURA but ORCDATABERTURA), so the pairs are
    // listed and cannot be built from a prefix.
    for (const auto &[tabela, coluna] : std::initializer_list<std::pair<const char *, const char *>>{
             {"DOTACOES", "DOTDATAABERTURA"},
             {"DOTACOESPORFONTE", "DPFDATA"},
             {"ORCAMENTORECEITA", "ORCDATABERTURA"},
             {"PREVISAOFONTERECEITA", "PREDATA"},
             {"ORGAO", "ORGDATAABERTURA"},
             {"UNIDADEORCAMENTARIA", "UNDDATAABERTURA"}})
        db.exec(QStringLiteral("UPDATE %1 SET %2 = :DATA").arg(s(tabela), s(coluna)), {{s("DATA"), abertura}});
}

// True the first time an item is met, false when the table or an earlier line of the run had it.
// The stored items are read at the first call, from the table and column of the kind given then;
// later calls use the set alone, so items of another table need another instance. campoJaGravado
// counts from 1 and must be above 0.
bool ItensGravadosHistoricoSim::novo(platform::Database &db, const TipoHistoricoSim &t, const QString &item)
{
    if (!m_itens) {
        m_itens.emplace();
        const QString coluna = t.tipo.campos[std::size_t(t.campoJaGravado - 1)].coluna;
        platform::Query q(db, QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %1 IS NOT NULL").arg(coluna, t.tipo.tabela));
        q.exec();
        while (q.next())
            m_itens->insert(q.value(0).toString());
    }
    if (m_itens->contains(item))
        return false;
    // The item is noted before its row is inserted, so a second line of the same item is passed
    // over even if the first is refused afterwards.
    m_itens->insert(item);
    return true;
}

std::vector<PatrimonioHistoricoSim> TiposPatrimonioHistoricoSim(LayoutBensSim layout)
{
    // Applies to the BP-980 kind alone: its field 7 goes to BP_CLASSIFICACAO and is read as an
    // integer, whichever layout was asked for.
    PerfilLeituraSim classificacao;
    classificacao.colunas = {{7, s("BP_CLASSIFICACAO")}};
    classificacao.formatos = {{7, {platform::CsvType::Integer, 0}}};
    // The texts "56/66" to "59/66" are the places of these kinds among the 66 monthly steps; they
    // are plain text and do not follow a change in the order.
    return {{DescricaoBensBP980(layout), "importa Bens Incorporados BP-980", "56/66", "BENS PATRIMONIAS", "BP_VALOR_BEM",
             classificacao},
            {DescricaoBensEmpenhoBN983(), "Bens por Notas de Empenho BN-983", "57/66", "BENS POR NOTAS DE EMPENHO", "", {}},
            {DescricaoBensUnidadeBO981(), "Bens por Unidade Orçamentária BO-981", "58/66",
             "Bens por Unidade Orçamentária", "", {}},
            {DescricaoReavaliacaoRB982(), "Baixas de Bens Incorporados RB-982", "59/66", "Baixas de Bens Incorporados",
             "RB_VALOR_BEM", {}}};
}

// Makes a history kind of a payroll description: the fields and table stay, while the send type
// and fixed values are cleared, as the history rows carry neither. Its files end in CPF and its
// step writes the register row. Order "3" is one of the two that ImportaAutarquiaSim passes over
// when it looks for a generated competence.
TipoHistoricoSim TipoFolhaHistoricoSim(const TipoImportacaoSim &folha, const QString &titulo, const QString &passo,
                                       bool comGoverno)
{
    TipoHistoricoSim t;
    t.tipo = folha;
    t.tipo.titulo = titulo;
    t.tipo.passo = passo;
    t.tipo.tpEnvio.clear();
    t.tipo.fixos.clear();
    t.tipo.textoVazio = true;
    t.tipo.comGoverno = comGoverno;
    t.tipo.extensao = s("CPF");
    t.bloco = s("B");
    t.ordem = s("3");
    t.registroPor = RegistroHistoricoSim::PeloPasso;
    return t;
}

// The competence is a parameter of its own because budget mode stores under another one than the
// context's. governo and localiza are not set here: ImportaHistoricoSim fills them in, while the
// autarchy's import leaves them as they are.
ContextoImportacaoSim ContextoImportacaoDeHistoricoSim(const ContextoHistoricoSim &ctx, const QString &competencia)
{
    ContextoImportacaoSim c;
    c.competencia = competencia;
    c.pastaOrigem = ctx.pasta;
    c.mostraArquivo = ctx.mostraArquivo;
    c.progressoArquivo = ctx.progressoArquivo;
    c.progressoGeral = ctx.progressoGeral;
    c.processaEventos = ctx.processaEventos;
    return c;
}

// The numbered steps are questions and checks that may end the run; those before inicia have
// changed nothing yet. From inicia to confirma all work is one transaction, so a deletion already
// made is undone when a later step ends the run.
void ImportaHistoricoSim(ContextoHistoricoSim &ctx, platform::Database &db)
{
    ctx.marcaErro = false;
    const std::optional<int> governo = GovernoImportacaoSim(ctx);
    if (!governo)
        para(s("Governo não informado"));
    // 2. A window opened for the budget import needs the standard histories.
    if (ctx.tag > 0 && !db.exists(s("select * from HISTORICOPADRAO order by HISCOD")))
        para(s("Tabela HISTORICOPADRAO sem registros"));
    // "032010" gives year "2010" and month "03".
    const QString ano = ctx.competencia.mid(2, 4), mes = ctx.competencia.left(2);

    // 4. Revenue of the collecting unit "AA" needs the centralising unit.
    if (ctx.unidadeArrecadadora.isEmpty()) {
        const QString re = LocalizaArquivoSim(ctx.pasta, s("RE") + ano + mes + s(".ORC"));
        if (!re.isEmpty()) {
            // The revenue file is looked through ahead of the run, so a missing collecting unit is
            // asked for before anything is deleted or stored. The first "AA" line is enough;
            // without a revenue file there is nothing to ask.
            const platform::CsvFile receita = platform::CsvFile::read(re);
            for (int i = 0; i < receita.size(); ++i)
                if (receita.text(i, 4) == QLatin1String("AA")) {
                    MensagemImportacaoSim(s("Informe a Unidade Arrecadadora para as Receitas da Unidade AAAA"));
                    if (ctx.focoUnidadeArrecadadora)
                        ctx.focoUnidadeArrecadadora();
                    platform::silentAbort();
                }
        }
    }
    // 5.
    const int tipoEntidade = int(db.scalar(s("SELECT FIRST 1 ENTTIPO FROM ENTIDADE")).toLongLong());
    if (ctx.progressoArquivo)
        ctx.progressoArquivo(0);
    if (ctx.progressoGeral)
        ctx.progressoGeral(0);

    // The kinds of the mode and their order.
    std::vector<TipoHistoricoSim> tipos = TiposOrcamentoHistoricoSim(db, ctx.competencia, ctx.orcamento, ctx.unidade);
    if (!ctx.orcamento) {
        for (TipoHistoricoSim &t : TiposCadastroBalancoHistoricoSim(db, ctx.competencia))
            tipos.push_back(std::move(t));
        for (TipoHistoricoSim &t : TiposReceitaLicitacaoHistoricoSim(db, ctx.competencia))
            tipos.push_back(std::move(t));
        for (TipoHistoricoSim &t : TiposDocumentosHistoricoSim(db, ctx.competencia))
            tipos.push_back(std::move(t));
        for (TipoHistoricoSim &t : TiposCreditoFolhaPatrimonioHistoricoSim(db, ctx.competencia))
            tipos.push_back(std::move(t));
    }
    // Made only after all the kinds are in the list, as each step looks for its kind there.
    const std::vector<PassoHistoricoSim> passos = OrdemPassosHistoricoSim(ctx.orcamento, tipos);

    // Budget mode stores its kinds under "00" and the year.
    ContextoImportacaoSim importacao =
        ContextoImportacaoDeHistoricoSim(ctx, ctx.orcamento ? s("00") + ano : ctx.competencia);
    importacao.governo = *governo;
    // The folder is copied into the function, which then does not depend on ctx. A file not found
    // falls back to the expected path.
    importacao.localiza = [pasta = ctx.pasta](const QString &nome) {
        const QString caminho = LocalizaArquivoSim(pasta, nome);
        return caminho.isEmpty() ? QDir(pasta).filePath(nome) : caminho;
    };
    // Has to match the number of steps: arquivoProcessado is called once for each, with a file or
    // without.
    const int numeroPassos = ctx.orcamento ? 7 : 66;
    // Held in an optional so that the run can be ended early: when there are faults it is
    // destroyed before the findings are written.
    std::optional<ImportacaoSim> execucao;
    execucao.emplace(importacao, db, QString(), numeroPassos);
    ImportacaoSim &run = *execucao;
    run.inicia();

    // 6. History of a later competence of the governo.
    const QVariant posterior = db.scalar(
        s("SELECT FIRST 1 BD_COMPETENCIA FROM SIM_BD302 WHERE ") + chaveCompetencia(s("BD_COMPETENCIA"))
            + s(" > :CHAVE AND GOVERNO = :PGOV ORDER BY ") + chaveCompetencia(s("BD_COMPETENCIA")) + s(" DESC"),
        {{s("CHAVE"), ano + mes}, {s("PGOV"), *governo}});
    // The query gives the latest of the later competences, null when there is none. Importing
    // 122009 with 012010 stored ends here, since 201001 is above 200912.
    if (!posterior.isNull())
        para(posterior.toString() + TextoNovaCompetencia);

    // 7. History of this competence: replace, cancel or add.
    SimContexto limpeza;
    if (ctx.sim)
        limpeza = *ctx.sim;
    // Set after copying the window's context and before the folder is worked out from it: the
    // clearing must act on the governo and competence of this import, whatever the window has
    // selected.
    limpeza.PorGoverno = true;
    limpeza.GovernoAtual = *governo;
    limpeza.Competencia = ctx.competencia;
    if (ctx.sim)
        limpeza.PastaSaida = PastaMensalSim(limpeza);
    // Remembers the replacement until after the commit, when the old files on disk may go too.
    bool substituida = false;
    if (db.exists(s("SELECT FIRST 1 1 FROM SIM_BD302 WHERE BD_COMPETENCIA = :PARAM1 AND GOVERNO = :PGOV"),
                  {{s("PARAM1"), ctx.competencia}, {s("PGOV"), *governo}})) {
        using B = platform::PromptButton;
        // The buttons and captions pair by position: Yes is "Substituir", No "Cancelar" and OK
        // "Adicionar". The tests below go by the button, so both lists must keep the same order.
        const B escolha = platform::prompt().buttons(
            s("Existem dados para esta competência ") + s(". Substitui Arquivos existentes, Cancela ou Adiciona Arquivos"),
            platform::PromptIcon::Question, {B::Yes, B::No, B::OK},
            {s("Substituir"), s("Cancelar"), s("Adicionar")});
        if (escolha == B::No)
            para(s("Importação Cancelada"));
        if (escolha == B::Yes) {
            // The clearing would keep or take the cadastral rows by the SIM
            // window's entity and their send type; the import's own rows of
            // the governo go whatever window opened it (an autarchy's, with
            // no governo, stay), or the corrected lines would meet the old keys.
            static const QSet<QString> cadastrais{s("GE"), s("CB"), s("XC"), s("UG"), s("OD")};
            // These tables are handed to the general clearing as its exceptions and emptied in the
            // loop after it, by competence and governo. Kinds without a competence column stay
            // out, as that deletion could not be limited to the month.
            QSet<QString> tabelasCadastrais;
            for (const TipoHistoricoSim &t : tipos)
                if (cadastrais.contains(t.tipo.prefixo) && !t.tipo.colunaCompetencia.isEmpty())
                    tabelasCadastrais.insert(t.tipo.tabela);
            LimpaHistoricoCompetenciaSim(limpeza, db, tabelasCadastrais);
            for (const TipoHistoricoSim &t : tipos)
                if (tabelasCadastrais.contains(t.tipo.tabela))
                    db.exec(s("DELETE FROM %1 WHERE %2 = :COMP AND GOVERNO = :PGOV")
                                .arg(t.tipo.tabela, t.tipo.colunaCompetencia),
                            {{s("COMP"), ctx.competencia}, {s("PGOV"), *governo}});
            db.exec(s("DELETE FROM SIM_ARQUIVOS WHERE MESANO = :PARAM1 AND CODARQ = :CODARQ AND GOVERNO = :PGOV"),
                    {{s("PARAM1"), ctx.competencia}, {s("CODARQ"), s("000")}, {s("PGOV"), *governo}});
            substituida = true;
            MensagemImportacaoSim(s("Importar Novamente"));
        } else if (escolha == B::OK) {
            // Adding puts rows into the month as it stands, so a competence that is locked refuses
            // it here.
            if (CompetenciaBloqueadaSim(db, limpeza))
                para(s("Operação rejeitada. Arquivos do SIM Já Gerados e o Sistema encontra-se bloqueado para a "
                       "compet~encia selecionada."));
            MensagemImportacaoSim(s("Importação Complementar"));
        }
    }

    // 8. Budget mode's wipe.
    if (ctx.orcamento)
        apagaOrcamento(ctx, db);

    // 9. The month as a number.
    bool mesValido = false;
    // Only the validity counts, the number is not used. "00" passes; a month such as "1a" ends the
    // run with the conversion error.
    mes.toInt(&mesValido);
    if (!mesValido)
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(mes));

    // 10. The database holds the source columns of the budget submission.
    if (!db.exists(s("select * from rdb$relation_fields where RDB$RELATION_FIELDS.rdb$relation_name = :ptab AND "
                     "RDB$RELATION_FIELDS.RDB$FIELD_NAME = :pcampo"),
                   {{s("ptab"), s("SIM_RE201")}, {s("pcampo"), s("RE_GRUPO_FONTE")}}))
        para(s("Banco de dados desatualizado. Atualize o banco de dados com os novos campos do SIM Orçamento e importe "
               "novamente"));
    if (ctx.processaEventos)
        ctx.processaEventos();

    // The steps. Each file is checked as it is read: at the first fault the
    // run stores nothing more, checks the files left and ends with every
    // fault in the findings, its transaction rolled back.
    std::vector<FalhaArquivoSim> falhas;
    // The key procedures run once per taken RE and EP line; their output is
    // not read.
    platform::Query chaveReceita(db, s("EXECUTE PROCEDURE SP_GEN_ORCAMENTORECEITA_ID"));
    platform::Query chaveDotacao(db, s("EXECUTE PROCEDURE SP_GEN_DOTACOES_ID"));
    // The budget registry rows (CheckBox1).
    LinhasOrcamentoSim cadastro(db);
    cadastro.mensagem = [](const QString &texto) { MensagemImportacaoSim(texto); };
    cadastro.linhaEditor = ctx.linhaEditor;
    cadastro.processaEventos = ctx.processaEventos;
    cadastro.progresso = ctx.progressoTexto;
    const QString arrecadadora = ctx.unidadeArrecadadora;
    // Counts the files that gave at least one line; the close of a monthly run depends on it.
    int arquivosComLinhas = 0;
    // The items of the payroll already stored, read once (with the run's own
    // added as they go in).
    ItensGravadosHistoricoSim itensGravados;
    for (const PassoHistoricoSim &passo : passos) {
        if (!passo.titulo.isEmpty() && ctx.mostraArquivo)
            ctx.mostraArquivo(passo.titulo, passo.passo);
        if (passo.tipo) {
            const TipoHistoricoSim &t = *passo.tipo;
            const bool receita = t.tipo.prefixo == QLatin1String("RE");
            const bool elementos = t.tipo.prefixo == QLatin1String("EP");
            Currency totalCorrente;
            bool viuAA = false;
            // A file that cannot be opened leaves its finding in falhas and the loop goes on, so
            // the remaining files are checked in the same run.
            const std::optional<platform::CsvFile> arquivo = abreArquivo(ctx, t, falhas);
            if (arquivo) {
                const int tomados = run.importaArquivo(
                    *arquivo, t.tipo, false,
                    [&](RegistroImportacaoSim &r) {
                        // From the first fault on, lines are still read and converted, so that
                        // their errors are found, but nothing more is stored.
                        if (!falhas.empty())
                            return;
                        // Only noted here: the correction works on the stored rows and so waits
                        // until the whole file is in.
                        if (t.corrigeAA && r.texto(4) == QLatin1String("AA"))
                            viuAA = true;
                        // Stands before the test for items already stored, so the total covers the
                        // lines that test passes over.
                        if (t.campoTotalCorrente > 0)
                            totalCorrente += r.dinheiro(t.campoTotalCorrente);
                        if (t.campoJaGravado > 0 && !itensGravados.novo(db, t, r.texto(t.campoJaGravado)))
                            return;
                        if (receita)
                            chaveReceita.exec();
                        if (elementos)
                            chaveDotacao.exec();
                        const QString prefixo = t.tipo.prefixo;
                        QString rubrica, natureza, nomeProjeto;
                        // The first 12 characters stay in field 6 and the next 3 go to a column of
                        // their own: "111202000000123" gives "111202000000" and "123". The whole
                        // code is kept in natureza first, as define replaces the field and the
                        // registry needs all of it.
                        if (receita) {
                            natureza = r.texto(6);
                            rubrica = natureza.left(12);
                            r.define(6, rubrica);
                            r.acrescenta(s("RE_CD_RUBRICA_COM"), natureza.mid(12, 3));
                        }
                        // The history takes the first 12 characters of the project's name; the
                        // full one is kept for the registry row.
                        if (prefixo == QLatin1String("PA")) {
                            nomeProjeto = r.texto(13);
                            r.define(13, nomeProjeto.left(12));
                        }
                        // Runs after the cuts above, so a kind's own adjustment sees the shortened
                        // fields, and right before the insert, which stores what it leaves.
                        if (t.ajusta)
                            t.ajusta(r);
                        const std::optional<QString> recusa = run.insere(r);
                        // A refused history row of the other kinds is left out.
                        if (recusa && receita)
                            RecusaReceitaHistoricoSim(db, *recusa, rubrica, r.linhaArquivo(), governo);
                        // Comes after the revenue finding because it may end the run, depending on
                        // the kind.
                        if (recusa)
                            recusaDoTipo(t, *recusa, arquivo->fileName(), r.linhaArquivo());
                        // Does not depend on the history insert: a row refused as a duplicate
                        // still brings its registry row, unless the refusal ended the run.
                        if (ctx.inserirBanco)
                            linhaDoCadastro(cadastro, prefixo, r, natureza, nomeProjeto, arrecadadora);
                    },
                    t.toma ? t.toma : ImportacaoSim::primeiroCampoDeTres,
                    [&](const platform::CsvFile &f, int i, const platform::CsvFieldError &) {
                        // Called for a line with a field that does not convert. The error handed
                        // over is one fault only, so the line is gone through again to record them
                        // all.
                        verificaLinha(f, i, t, falhas);
                    });
                if (tomados > 0)
                    ++arquivosComLinhas;
                // Errors of the registry rows do not stop the run; they open the editor after the
                // revenue file and choose the closing message of budget mode.
                if (receita && cadastro.marcaErro) {
                    ctx.marcaErro = true;
                    if (ctx.mostraEditor)
                        ctx.mostraEditor();
                }
                // Register rows are written only for a file that gave lines, and not once a fault
                // was found. Kinds marked registraAteCamara are registered only where the entity's
                // ENTTIPO is below 3.
                if (tomados > 0 && falhas.empty() && t.registra && (!t.registraAteCamara || tipoEntidade < 3))
                    RegistraTipoHistoricoSim(db, ctx.competencia, t, nomeDoArquivo(ctx, t.tipo), tomados,
                                             totalCorrente);
                if (viuAA && falhas.empty())
                    t.corrigeAA(db, ctx.competencia, *governo);
            }
        }
        // Counts steps without a kind and files that failed as well, or the gauge would stop short
        // of its 7 or 66.
        run.arquivoProcessado();
    }
    // The run is destroyed first, which rolls its transaction back; findings written before that
    // would be lost with it. The report opens once they are all stored, and the abort ends without
    // a further message.
    if (!falhas.empty()) {
        execucao.reset();
        for (const FalhaArquivoSim &f : falhas)
            InsereErroSim(db, OcorrenciaErro, f.arquivo, s("Importação SIM"), f.campo, f.erro, QString(), QString(),
                          f.linha, governo);
        if (ctx.abreRelatorio)
            ctx.abreRelatorio();
        platform::silentAbort();
    }
    // The close of budget mode (BitBtn5Click): the budget registry opens on
    // 1 January of the year, ticked or not.
    if (ctx.orcamento)
        AbreOrcamentoNoAnoSim(db, ano.toInt());
    // The close of a monthly run marks the month as produced and locked,
    // only when it read a file of the month: an empty folder locks nothing.
    if (!ctx.orcamento) {
        // This still lies inside the transaction, so a replacement that found no file to import
        // also brings the cleared history back.
        if (arquivosComLinhas == 0)
            para(s("Nenhum arquivo do SIM da competência foi importado"));
        // Written before confirma, so the lock and the rows it stands for are committed together
        // or not at all.
        SimGravaFechoImportado(db, ctx.competencia, *governo);
    }
    run.confirma();
    // Deleted files cannot be rolled back, so they go only after the commit; if that fails, the
    // old files are still there.
    if (substituida)
        ApagaArquivosCompetenciaSim(limpeza);
    if (ctx.orcamento)
        MensagemImportacaoSim(ctx.marcaErro ? s("Arquivos do Sim Orçamento com Erros! ")
                                            : s("Arquivos do Sim Orçamento com Sucesso! "));
    else
        MensagemImportacaoSim(s("Arquivos do Sim Importados com Sucesso! "));
}

// --- The autarchy's files ----------------------------------------------------

void ImportaAutarquiaSim(ContextoHistoricoSim &ctx, platform::Database &db)
{
    ctx.marcaErro = false;
    const QString ano = ctx.competencia.mid(2, 4), mes = ctx.competencia.left(2);
    // 1. A competence the SIM generated (its payroll and patrimony rows aside).
    if (db.exists(s("SELECT FIRST 1 1 FROM SIM_ARQUIVOS WHERE MESANO = :MESANO AND ORDEM IS NOT NULL AND ORDEM <> '' "
                    "AND ORDEM NOT IN ('3', '4')"),
                  {{s("MESANO"), ctx.competencia}}))
        para(s("Sim desta competência já gerado!!!"));
    // The municipality the managers' file must carry: the SIM window's code when it has one, else
    // the context's.
    const QString municipio =
        ctx.sim && !ctx.sim->CodigoMunicipio.isEmpty() ? ctx.sim->CodigoMunicipio : ctx.codigoMunicipio;

    // The kinds: RE of the budget stretch, the four cadastral ones; "I", no governo.
    std::vector<TipoHistoricoSim> orcamento = TiposOrcamentoHistoricoSim(db, ctx.competencia, true, ctx.unidade);
    std::vector<TipoHistoricoSim> cadastro = TiposCadastroBalancoHistoricoSim(db, ctx.competencia);
    // The order matters below: RE has to come first, as tipos.front() is taken for it, and the
    // cadastral kinds follow as GE, XC, OD and UG, whatever order their own list has.
    std::vector<TipoHistoricoSim> tipos;
    for (TipoHistoricoSim &t : orcamento)
        if (t.tipo.prefixo == QLatin1String("RE"))
            tipos.push_back(std::move(t));
    for (const char *prefixo : {"GE", "XC", "OD", "UG"})
        for (TipoHistoricoSim &t : cadastro)
            if (t.tipo.prefixo == QLatin1String(prefixo))
                tipos.push_back(std::move(t));
    // The mark "I" is what the deletion further down looks for, so a new import replaces the rows
    // of the one before.
    for (TipoHistoricoSim &t : tipos) {
        t.tipo.tpEnvio = s("I");
        t.tipo.comGoverno = false;
        t.registra = false;
    }
    // RE alone gets its competence by hand: its column is cleared here and each row adds
    // RE_COMPETENCIA itself, because budget mode stores "002010" where the other kinds keep the
    // month.
    TipoHistoricoSim &re = tipos.front();
    // RE's competence: "00" and the year in budget mode.
    re.tipo.colunaCompetencia.clear();
    const QString competenciaReceita = ctx.orcamento ? s("00") + ano : ctx.competencia;
    // With a unit given, only its revenue is taken: "0203" matches lines with "02" in field 4 and
    // "03" in field 5. An empty filter takes every unit.
    const QString filtro = soNumeros(ctx.unidade);
    re.toma = [filtro](const platform::CsvFile &f, int i) {
        return ImportacaoSim::primeiroCampoDeTres(f, i) && (filtro.isEmpty() || f.text(i, 4) + f.text(i, 5) == filtro);
    };
    tipos[1].tipo.passo = s("1/5");

    ContextoImportacaoSim importacao = ContextoImportacaoDeHistoricoSim(ctx, ctx.competencia);
    std::optional<ImportacaoSim> execucao;
    // The gauge runs over the 4 cadastral files; the revenue file is not counted, which is why
    // arquivoProcessado is skipped for it below.
    execucao.emplace(importacao, db, QString(), 4);
    ImportacaoSim &run = *execucao;
    run.inicia();

    // 2. The earlier import of the competence ("I" and unmarked rows).
    for (const auto &[tabela, coluna, arquivo] : std::initializer_list<std::tuple<const char *, const char *, const char *>>{
             {"SIM_CX107", "CX_COMPETENCIA", "XC"},
             {"SIM_OD109", "OD_COMPETENCIA", "OD"},
             {"SIM_GE101", "GE_COMPETENCIA", "GE"},
             {"SIM_UG108", "UG_COMPETENCIA", "UG"},
             {"SIM_RE201", "RE_COMPETENCIA", "RE"}}) {
        // The brackets are needed: AND binds tighter than OR, and without them the unmarked rows
        // of every competence would go. Rows with another send type stay.
        db.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = :COMP AND (TPENVIO = 'I' OR TPENVIO IS NULL OR TPENVIO = '')")
                    .arg(s(tabela), s(coluna)),
                {{s("COMP"), ctx.competencia}});
        if (ctx.mostraArquivo)
            ctx.mostraArquivo(s("Apagado Histórico do ") + s(arquivo), QString());
        if (ctx.processaEventos)
            ctx.processaEventos();
    }

    platform::Query chaveReceita(db, s("EXECUTE PROCEDURE SP_GEN_ORCAMENTORECEITA_ID"));
    LinhasOrcamentoSim linhas(db);
    linhas.mensagem = [](const QString &texto) { MensagemImportacaoSim(texto); };
    std::vector<FalhaArquivoSim> falhas;
    // The kinds a January import cannot do without, with the names its message uses; RE and UG may
    // be absent.
    const std::map<QString, QString> obrigatorios{
        {s("GE"), s("GESTORES")}, {s("XC"), s("CONTAS EXTRA")}, {s("OD"), s("ORDENADORES")}};
    for (const TipoHistoricoSim &t : tipos) {
        const bool receita = t.tipo.prefixo == QLatin1String("RE");
        const bool gestores = t.tipo.prefixo == QLatin1String("GE");
        // Stays 0 when the file cannot be opened, and also when none of its lines is taken.
        int tomados = 0;
        const std::optional<platform::CsvFile> arquivo = abreArquivo(ctx, t, falhas);
        if (arquivo)
            tomados = run.importaArquivo(
                *arquivo, t.tipo, false,
                [&](RegistroImportacaoSim &r) {
                    if (!falhas.empty())
                        return;
                    // Compared as text, so leading zeros count. The first line of another
                    // municipality ends the run, and the deletions above are undone.
                    if (gestores && r.texto(2) != municipio)
                        para(s("Código do Município Inválido"));
                    QString natureza;
                    if (receita) {
                        // The key procedure runs before the row is stored, and the full nature is
                        // set aside before field 6 is cut to 12 characters, as in the main run.
                        chaveReceita.exec();
                        natureza = r.texto(6);
                        r.define(6, natureza.left(12));
                        r.acrescenta(s("RE_COMPETENCIA"), competenciaReceita);
                    }
                    run.insere(r);
                    if (receita && ctx.inserirBanco) {
                        linhas.naturezaReceita(natureza, r.texto(9));
                        const bool aa = r.texto(4) == QLatin1String("AA");
                        ReceitaSim rr;
                        rr.natureza = natureza;
                        rr.nome = r.texto(9);
                        rr.orgao = aa ? ctx.unidadeArrecadadora.left(2) : r.texto(4);
                        rr.unidade = aa ? ctx.unidadeArrecadadora.mid(2, 2) : r.texto(5);
                        rr.orgaoUnidade = aa ? ctx.unidadeArrecadadora : r.texto(4) + r.texto(5);
                        rr.abreviacao = r.texto(5).left(30);
                        // Here the source and its description are fixed, where linhaDoCadastro
                        // joins fields 7 and 8 of the line.
                        rr.fonte = s("0101");
                        rr.descricaoFonte = s("Recursos Próprios ou Ordinários");
                        rr.previsao = r.dinheiro(10);
                        linhas.receita(rr);
                    }
                },
                t.toma ? t.toma : ImportacaoSim::primeiroCampoDeTres,
                [&](const platform::CsvFile &f, int i, const platform::CsvFieldError &) {
                    verificaLinha(f, i, t, falhas);
                });
        // Asked only in January, as for "012010", and only while there are no faults: otherwise a
        // file left out because of its errors would be called missing and the findings never
        // shown.
        const auto obrigatorio = obrigatorios.find(t.tipo.prefixo);
        if (falhas.empty() && obrigatorio != obrigatorios.end() && mes == QLatin1String("01") && tomados == 0)
            para(s("Arquivo Obrigatório Não Encontrado - ") + obrigatorio->second);
        if (!receita)
            run.arquivoProcessado();
    }
    // As in the main run, the rollback comes before the findings so that they are kept; these
    // carry no governo.
    if (!falhas.empty()) {
        execucao.reset();
        for (const FalhaArquivoSim &f : falhas)
            InsereErroSim(db, OcorrenciaErro, f.arquivo, s("Importação SIM"), f.campo, f.erro, QString(), QString(),
                          f.linha);
        if (ctx.abreRelatorio)
            ctx.abreRelatorio();
        platform::silentAbort();
    }
    // The deletions of the earlier import and the new rows become final together here.
    run.confirma();
    MensagemImportacaoSim(s("Importação Concluída"));
}
