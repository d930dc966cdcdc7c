-- The financial closing check of the SIM preview: VALIDA_FINANCEIRO leaves one
-- row per finding of the month in the connection's work table. TABELA names the
-- finding, CODIGO and DOCUMENTO the item:
--   "PAGAMENTO"        a payment of the period whose value differs from the sum
--                      of its bank movements (payment code, document);
--   "SALDO FINANCEIRO" a bank account opened by the last day whose balance that
--                      day, as SP_SALDO computes it, is negative (account code,
--                      account number).
CREATE GLOBAL TEMPORARY TABLE TEMP_VALIDAFINANCEIRO (
    TABELA    VARCHAR(40),
    CODIGO    VARCHAR(30),
    DOCUMENTO VARCHAR(60)
) ON COMMIT DELETE ROWS;

SET TERM ^ ;
CREATE PROCEDURE VALIDA_FINANCEIRO (INICIO DATE, FIM DATE)
AS
BEGIN
    DELETE FROM TEMP_VALIDAFINANCEIRO;
    INSERT INTO TEMP_VALIDAFINANCEIRO (TABELA, CODIGO, DOCUMENTO)
    SELECT 'PAGAMENTO', P.PAGCOD, P.PAGDOC FROM PAGAMENTO P
     WHERE P.PAGDATA BETWEEN :INICIO AND :FIM
       AND COALESCE(P.PAGVALOR, 0) <>
           COALESCE((SELECT SUM(B.MBAVALOR) FROM MOV_BANCO B WHERE B.MBAPAGAMENTO = P.PAGCOD), 0);
    INSERT INTO TEMP_VALIDAFINANCEIRO (TABELA, CODIGO, DOCUMENTO)
    SELECT 'SALDO FINANCEIRO', S.CONCOD, S.CONNUMERO FROM (
        SELECT C.CONCOD, C.CONNUMERO,
               COALESCE(IIF(C.CONTIPOSALDOINICIAL = 2, -C.CONSALDOINICIAL, C.CONSALDOINICIAL), 0)
               + COALESCE((SELECT SUM(D.MBAVALOR) FROM MOV_BANCO D
                            WHERE D.MBACONTADEBITO = C.CONCOD AND D.MBADATALANCA <= :FIM), 0)
               - COALESCE((SELECT SUM(K.MBAVALOR) FROM MOV_BANCO K
                            WHERE K.MBACONTACREDITO = C.CONCOD AND K.MBADATALANCA <= :FIM), 0) AS SALDO
          FROM CONTA C
         WHERE C.CONDATAABERTURA IS NULL OR C.CONDATAABERTURA <= :FIM) S
     WHERE S.SALDO < 0;
END^
SET TERM ; ^
