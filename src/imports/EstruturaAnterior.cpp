/*
 * Loads the yearly structure of bodies, budget units, programmes and projects from text files
 * named by kind, year and month into the database, as one transaction in three stages. For each
 * possible name ArquivoSim looks for the file, leArquivo checks it whole against its layout, and a
 * lambda then stores each accepted line. Files are taken from the oldest to the newest, so for
 * bodies, units and projects the name in the latest file is the one that stays. An exception at
 * any point in the import undoes the earlier stages too.
 */
#include "imports/EstruturaAnterior.h"

#include "platform/CsvReader.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Prompt.h"

#include <QDir>

namespace imports {

namespace {

using platform::CsvField;
using platform::CsvFile;
using platform::CsvType;

// Takes the reports when the context has no progress object; shared by percorre and
// ImportaEstrutura.
ProgressoEstrutura semJanela;

// Files of other years are not looked for, in any of the stages.
constexpr int Anos[] = {2005, 2006, 2007, 2008};

// A text field of the window's lists: up to its width, a longer one refused.
CsvField texto(int largura)
{
    return CsvField{CsvType::Text, largura};
}

// The exercise of a line: the first four digits of its C3 (a whole number,
// checked with the file).
QString exercicioDe(const CsvFile &arquivo, int i)
{
    // "200603" gives "2006". The sign is refused because it would count as one of the four
    // characters: "-2006" would give "-200".
    const QString exercicio = arquivo.text(i, 3).trimmed();
    if (exercicio.size() < 4 || exercicio.startsWith(u'-'))
        throw arquivo.fieldError(i, 3, QStringLiteral("C3"),
                                 QStringLiteral("\"%1\" não é um exercício AAAA ou AAAAMM").arg(exercicio));
    return exercicio.left(4);
}

// A file's fields as the window's definition declares them: "$n" a text of
// at most n characters, "%" a whole number, "&" a decimal, a bare name a text.
platform::CsvLayout leiaute(const QString &definicao)
{
    // In "C1:$3,C3:%,C6" the first is a text of up to 3 characters, the second a whole number, and
    // C6 keeps the defaults of CsvField.
    platform::CsvLayout l;
    for (const QString &parte : definicao.split(u',')) {
        // A bare name has no second section, so its type is empty and none of the branches below
        // applies.
        const QString nome = parte.section(u':', 0, 0), tipo = parte.section(u':', 1);
        CsvField f;
        if (tipo == u'%')
            f.type = CsvType::Integer;
        else if (tipo == u'&')
            f.type = CsvType::Decimal;
        else if (tipo.startsWith(u'$'))
            f.width = tipo.mid(1).toInt();
        l.columns.push_back({nome, f});
    }
    return l;
}

const platform::CsvLayout &leiauteOrgaos()
{
    // C6, the name, has no width here; its limit of 80 is applied when campo reads it. Fields are
    // read by position, so the order of this list must match the numbers passed to campo.
    static const platform::CsvLayout l =
        leiaute(QStringLiteral("C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6,C7:$14,C8:$255,C9:$8,C10:$11,C11:$11,C12:$50,C13:$6"));
    return l;
}
const platform::CsvLayout &leiauteUnidades()
{
    // The name is C7 here, not C6 as for the bodies, and it too gets its limit of 80 from campo.
    static const platform::CsvLayout l = leiaute(QStringLiteral("C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:$2,C7,C8:$255,C9:$6"));
    return l;
}
const platform::CsvLayout &leiauteProgramas()
{
    static const platform::CsvLayout l = leiaute(QStringLiteral("C1:$3,C2:$3,C3:%,C4:$4,C5:$120,C6:$6"));
    return l;
}
const platform::CsvLayout &leiauteProjetos()
{
    // C9 is declared as text although it must hold a whole number; ImportaEstrutura tests that
    // itself, because it also needs the text as written to build the project's code.
    static const platform::CsvLayout l = leiaute(QStringLiteral(
        "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:$2,C7:$3,C8:$4,C9:$1,C10:$3,C11:$4,C12:$1,C13:$120,C14:$255,C15:&,C16:$6"));
    return l;
}

// Only lines whose kind, as it stands in the file, has three characters count.
bool tipoValido(const CsvFile &arquivo, int i)
{
    // Used both as the filter of the file check and in the reading loop, so the two agree on which
    // lines count. Blanks are not trimmed and count towards the three.
    return arquivo.text(i, 1).size() == 3;
}

QString campo(const CsvFile &arquivo, int i, int posicao, int largura)
{
    // Applies the width given by the caller, which may be stricter than the layout's.
    return arquivo.value(i, posicao, texto(largura)).toString();
}

// The lines of one file whose kind has three characters (a missing file has
// none), once the whole file is as its layout says.
template <typename PorLinha>
void leArquivo(ProgressoEstrutura &barra, const QString &caminho, const platform::CsvLayout &campos, PorLinha porLinha)
{
    // An empty path is the ordinary case of a month without a file, not an error.
    if (caminho.isEmpty())
        return;
    const CsvFile arquivo = CsvFile::read(caminho);
    // Comes before the loop so that no line of a file with a bad one further down is stored.
    arquivo.check(campos, tipoValido);
    for (int i = 0; i < arquivo.size(); ++i) {
        if (tipoValido(arquivo, i))
            porLinha(arquivo, i);
        // Lines passed over also move the gauge: with four lines it shows 25, 50, 75 and 100,
        // whatever their kind. An empty file does not enter the loop, so there is no division by
        // zero.
        barra.linha((i + 1) * 100 / arquivo.size());
    }
}

// The files of one kind and block, year by year and month by month (00 to
// 12); the folder is listed again before every file.
template <typename PorLinha>
void percorre(const ContextoEstrutura &c, const QString &tipo, const QString &bloco, const platform::CsvLayout &campos,
              PorLinha porLinha)
{
    ProgressoEstrutura &barra = c.progresso ? *c.progresso : semJanela;
    // Month 00 comes first in each year, and the order matters: a later file overwrites the names
    // stored from an earlier one.
    for (int ano : Anos)
        for (int mes = 0; mes <= 12; ++mes)
            leArquivo(barra, ArquivoSim(c.pasta, tipo, ano, mes, bloco), campos, porLinha);
}

} // namespace

QString ArquivoSim(const QString &pasta, const QString &tipo, int ano, int mes, const QString &bloco)
{
    // The month is padded to two digits: OR, 2005, 3 and BAS give "OR200503.BAS".
    const QString nome = QStringLiteral("%1%2%3.%4").arg(tipo).arg(ano).arg(mes, 2, 10, QLatin1Char('0')).arg(bloco);
    const QDir dir(pasta);
    // Compares names without regard to case, so "or200503.bas" is found on a case-sensitive file
    // system as well. The path returned keeps the spelling on disk.
    for (const QString &arquivo : dir.entryList(QDir::Files | QDir::Hidden))
        if (arquivo.compare(nome, Qt::CaseInsensitive) == 0)
            return dir.filePath(arquivo);
    return {};
}

void ImportaEstrutura(ContextoEstrutura &c)
{
    ProgressoEstrutura &barra = c.progresso ? *c.progresso : semJanela;
    platform::Database &db = c.db;
    // The three stages share this transaction, so a faulty project file also takes back the bodies
    // and units already written.
    platform::inTransaction(db, [&] {
        barra.fase(QStringLiteral("Importando Órgãos  OR-103"), QStringLiteral("1/3"));
        {
            // A body is identified by code and exercise together: code 01 has one row for 2005 and
            // another for 2006, and monthly files of the same year update the same row.
            platform::Query insere = db.query(QStringLiteral(
                "UPDATE OR INSERT INTO RPORGAO (RPOCOD, RPONOME, RPOEXERCICIO) VALUES (:COD, :NOME, :EXERCICIO) "
                "MATCHING (RPOCOD, RPOEXERCICIO)"));
            percorre(c, QStringLiteral("OR"), QStringLiteral("BAS"), leiauteOrgaos(), [&](const CsvFile &a, int i) {
                insere.bind(QStringLiteral("COD"), campo(a, i, 4, 2))
                    .bind(QStringLiteral("NOME"), campo(a, i, 6, 80))
                    .bind(QStringLiteral("EXERCICIO"), exercicioDe(a, i))
                    .exec();
            });
        }
        // The overall gauge moves by thirds, one for each stage, while leArquivo reports the
        // progress within a file.
        barra.total(33);

        barra.fase(QStringLiteral("Importando Unidades Orçamentárias UO-104"), QStringLiteral("2/3"));
        {
            // New rows stand for the first unit of the current registry.
            QVariant orgaoAtual, unidadeAtual;
            platform::Query primeira = db.query(QStringLiteral(
                "SELECT FIRST 1 UNDCODORGAO, UNDCODIGO FROM UNIDADEORCAMENTARIA ORDER BY UNDCODORGAO, UNDCODIGO"));
            primeira.exec();
            if (primeira.next()) {
                orgaoAtual = primeira.value(QStringLiteral("UNDCODORGAO"));
                unidadeAtual = primeira.value(QStringLiteral("UNDCODIGO"));
            }
            // Changes the name alone, so an existing row keeps the current body and unit recorded
            // in it.
            platform::Query renomeia = db.query(QStringLiteral(
                "UPDATE RPUNIDADE SET RPUNOME = :NOME WHERE RPUORGAO = :ORGAO AND RPUUNIDADE = :UNIDADE "
                "AND RPUEXERCICIO = :EXERCICIO"));
            platform::Query insere = db.query(QStringLiteral(
                "INSERT INTO RPUNIDADE (RPUORGAO, RPUUNIDADE, RPUUNIFICADO, RPUNOME, RPUEXERCICIO, RPUORGAOATUAL, "
                "RPUUNIDADEATUAL) VALUES (:ORGAO, :UNIDADE, :UNIFICADO, :NOME, :EXERCICIO, :ORGAOATUAL, "
                ":UNIDADEATUAL)"));
            percorre(c, QStringLiteral("UO"), QStringLiteral("BAS"), leiauteUnidades(), [&](const CsvFile &a, int i) {
                const QString orgao = campo(a, i, 4, 2), unidade = campo(a, i, 5, 2), nome = campo(a, i, 7, 80);
                const QString exercicio = exercicioDe(a, i);
                renomeia.bind(QStringLiteral("NOME"), nome)
                    .bind(QStringLiteral("ORGAO"), orgao)
                    .bind(QStringLiteral("UNIDADE"), unidade)
                    .bind(QStringLiteral("EXERCICIO"), exercicio)
                    .exec();
                // A row was found and renamed, so this line is done; zero rows means the unit is
                // new for that exercise and goes on to the INSERT.
                if (renomeia.rowsAffected() > 0)
                    return;
                // The unified code is the two codes joined as text: body "02" and unit "01" give
                // "0201".
                insere.bind(QStringLiteral("ORGAO"), orgao)
                    .bind(QStringLiteral("UNIDADE"), unidade)
                    .bind(QStringLiteral("UNIFICADO"), orgao + unidade)
                    .bind(QStringLiteral("NOME"), nome)
                    .bind(QStringLiteral("EXERCICIO"), exercicio)
                    .bind(QStringLiteral("ORGAOATUAL"), orgaoAtual)
                    .bind(QStringLiteral("UNIDADEATUAL"), unidadeAtual)
                    .exec();
            });
        }
        barra.total(66);

        {
            // A programme already in the registry keeps its name and codes.
            platform::Query programa = db.query(QStringLiteral(
                "MERGE INTO PROGRAMAS P USING (SELECT CAST(:COD AS VARCHAR(4)) AS COD, CAST(:NOME AS VARCHAR(255)) "
                "AS NOME FROM RDB$DATABASE) N ON P.PROCODIGO = N.COD WHEN NOT MATCHED THEN INSERT (PROCODIGO, "
                "PRONOME, PROCODFUNCAO, PROCODSUBFUNCAO, PROTIPOOPRCAMENTO) VALUES (N.COD, N.NOME, '04', '122', 1)"));
            platform::Query renomeia = db.query(QStringLiteral(
                "UPDATE RPPROJETOATIVIDADE SET RPPNOME = :NOME WHERE RPPCOD = :COD AND RPPEXERCICIO = :EXERCICIO"));
            platform::Query insere = db.query(QStringLiteral(
                "INSERT INTO RPPROJETOATIVIDADE (RPPORGAO, RPPUNIDADE, RPPFUNCAO, RPPSUBFUNCAO, RPPPROGRAMA, "
                "RPPTIPO, RPPCOD, RPPSUBCOD, RPPNOME, RPPEXERCICIO) VALUES (:ORGAO, :UNIDADE, :FUNCAO, "
                ":SUBFUNCAO, :PROGRAMA, :TIPO, :COD, :SUBCOD, :NOME, :EXERCICIO)"));
            // Written out instead of using percorre because two kinds alternate: the programmes of
            // a month are stored before the projects of that month, which refer to them by code.
            for (int ano : Anos)
                for (int mes = 0; mes <= 12; ++mes) {
                    leArquivo(barra, ArquivoSim(c.pasta, QStringLiteral("PG"), ano, mes, QStringLiteral("ORC")),
                              leiauteProgramas(), [&](const CsvFile &a, int i) {
                        const QString cod = campo(a, i, 4, 4);
                        programa.bind(QStringLiteral("COD"), cod)
                            .bind(QStringLiteral("NOME"), campo(a, i, 5, 120))
                            .exec();
                    });
                    // Looked up ahead of the reading so that the third stage is announced only
                    // when there is a project file.
                    const QString projetos = ArquivoSim(c.pasta, QStringLiteral("PA"), ano, mes, QStringLiteral("ORC"));
                    if (!projetos.isEmpty())
                        barra.fase(QStringLiteral("Importando Unidades Orçamentárias PA-104"), QStringLiteral("3/3"));
                    leArquivo(barra, projetos, leiauteProjetos(), [&](const CsvFile &a, int i) {
                        // Kept as text because joining them forms the project's code: type "2" and
                        // number "015" give "2015", with the zero preserved.
                        const QString tipo = campo(a, i, 9, 1), numero = campo(a, i, 10, 3);
                        bool ok = false;
                        const int tipoInteiro = tipo.trimmed().toInt(&ok);
                        // A blank type fails here as well, since an empty text does not convert.
                        // The exception ends the whole import.
                        if (!ok)
                            throw a.fieldError(i, 9, QStringLiteral("C9"),
                                               QStringLiteral("\"%1\" não é um número inteiro").arg(tipo));
                        const QString nome = campo(a, i, 14, 255), exercicio = exercicioDe(a, i);
                        // The existing row is sought by code and exercise; body, unit and
                        // programme take no part in the match.
                        renomeia.bind(QStringLiteral("NOME"), nome)
                            .bind(QStringLiteral("COD"), tipo + numero)
                            .bind(QStringLiteral("EXERCICIO"), exercicio)
                            .exec();
                        if (renomeia.rowsAffected() > 0)
                            return;
                        // Reached when the rename found no row. The type goes in twice, as a
                        // number in RPPTIPO and as the first part of RPPCOD.
                        insere.bind(QStringLiteral("ORGAO"), campo(a, i, 4, 2))
                            .bind(QStringLiteral("UNIDADE"), campo(a, i, 5, 2))
                            .bind(QStringLiteral("FUNCAO"), campo(a, i, 6, 2))
                            .bind(QStringLiteral("SUBFUNCAO"), campo(a, i, 7, 3))
                            .bind(QStringLiteral("PROGRAMA"), campo(a, i, 8, 4))
                            .bind(QStringLiteral("TIPO"), tipoInteiro)
                            .bind(QStringLiteral("COD"), tipo + numero)
                            .bind(QStringLiteral("SUBCOD"), campo(a, i, 11, 4))
                            .bind(QStringLiteral("NOME"), nome.left(120))
                            .bind(QStringLiteral("EXERCICIO"), exercicio)
                            .exec();
                    });
                }
        }
        barra.total(100);
    });
    // Shown once the transaction has ended without an exception, even if no file was found in the
    // folder.
    platform::prompt().message(QStringLiteral("Aviso"), QStringLiteral("Arquivos do Sim Importados com Sucesso! "),
                               platform::PromptIcon::Information);
}

} // namespace imports
