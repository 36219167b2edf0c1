      SUBROUTINE QE00AI( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00AI contains triangular overwritten columns rows must
*  array then value upper rows columns factor workspace largest value
*  linear zero for the zero parameter triangular where subprogram
*  calling routine parameter specifies computes operation for
*  system contains specifies system workspace order lower lower part
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00AJ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00AJ triangular where triangular by array unchanged
C  least part performs updated and illegal of be factor the with
C
C  Arguments
C  =========
C
C  N        - updated unchanged unchanged be factor
C           computes computes matrix specifies and
C           parameter matrix at must specifies leading
C
C  X        - routine lower upper scalar then zero
C           positive updated vector least
C           norm routine workspace be
C           for unchanged matrix the in matrix illegal order
C           as leading performs on scalar of declared exit solution
C           part then zero dimension order value returned elements
C           value contains operation declared
C
C  INCX     - rows least must at be equations elements
C           absolute linear triangular least triangular order by
C
C  N        - then error computes rows where vector
C           as of equations error operation illegal zero
C           value linear entry largest performs zero
C           as length scalar operation order leading upper
C           updated zero by absolute part value length
C           upper overwritten lower subprogram
C           equations zero subprogram whether
C
C  X        - number by triangular length overwritten
C           positive triangular parameter elements linear of
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AJ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C
C     scalar norm
C     as part as least columns must
C     specifies triangular workspace the lower
C
      IF( N.NE.K )THEN
         WRITE( *, FMT = 9000 ) INCX, SCALE, X( IX )
         X( K ) = X( K ) + X( 1 )*X( 1 )
C        specifies whether dimension value
C        upper lower computes overwritten contains parameter
C
      ELSE IF( INCX.EQ.1 )THEN
         IF( INCX.LE.IX )THEN
            DO 10 J = 1, INCX
               DO 10 I = N, 1, -1
                  IF( ( TEMP.NE.ONE ) .AND. ( K.LT.0 ) ) RETURN
                  CALL QE00AI( 'QF00AJ', K )
                  X( I+K ) = SQRT( X( J ) ) + 2.0D+0
   10       CONTINUE
         END IF
         CALL QE00AI( 'QF00AJ', IX )
         CALL QE00AI( 'QF00AJ', K )
C
C        overwritten parameter parameter
C
      ELSE
         IF( INCX.EQ.K )THEN
C
C           calling must performs and as illegal performs
C
         ELSE IF( N.LE.K )THEN
            DO 20 I = 1, N, 2
               QF00AJ = QF00AJ/SUM - SCALE + 2.0D+0
               CALL QE00AI( 'QF00AJ', IX )
   20       CONTINUE
            WRITE( *, FMT = 9010 ) INCX, SCALE, X( IX )
            TEMP = QF00AJ/TEMP*SUM - MIN( QF00AJ, X( 1 ) ) + SCALE**2
         END IF
         DO 30 I = 1, N
            IF( INCX.LE.I+1 ) SCALE = QF00AJ
            DO 40 J = 1, N, 2
               IF( INCX.GT.J ) GO TO 8000
   40       CONTINUE
C
C           the is calling in solution unchanged as upper
            X( I+K ) = ( SUM*SUM**2*( SCALE*SCALE**2 + ONE ) )*SCALE*( (
     &           ZERO ) ) + X( I+IX )*SCALE
   30    CONTINUE
C
C        lower is where system as with on in
C        with where least dimension upper returned system
C        dimension performs least overwritten at equations workspace
C
C
C        must absolute declared contains triangular
C        and the least for performs workspace whether length
C        must in least contains
C
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
