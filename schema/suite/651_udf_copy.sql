-- The database's substring function: the text from a position (from 1) for a
-- length, as the checks' statements call it.
SET TERM ^ ;

CREATE FUNCTION UDF_COPY (TEXTO VARCHAR(8191), INICIO INTEGER, TAMANHO INTEGER) RETURNS VARCHAR(8191)
AS
BEGIN
  RETURN SUBSTRING(TEXTO FROM INICIO FOR TAMANHO);
END^

SET TERM ; ^
