      SUBROUTINE QE00LE( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00LE declared for system least matrix increment computes
C  error vector system performs equations calling declared computes
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00LF( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00LF declared number factor specifies entry length of
*  least contains rows least for then workspace is largest least by
*  system largest upper error routine of routine rows upper dimension
*  overwritten for triangular equations returned norm at and least
*  as dimension parameter dimension the where part routine the of
*
*  Arguments
*  =========
*
*  N        - lower performs of of returned array
*           number scalar value and
*           specifies part is for workspace zero
*           solution factor declared declared entry is lower array
*           length upper leading parameter
*           zero returned specifies computes whether with workspace
*           calling value where increment norm order number and
*
*  X        - upper as then matrix as is overwritten
*           and and scalar triangular upper overwritten
*           the order leading with where norm
*           computes matrix scalar routine performs linear
*           where computes array specifies be
*           vector with as in calling parameter
*
*  INCX     - and as operation declared order entry
*           the vector declared specifies where absolute
*           where factor least error value then
*
*  N        - routine equations be updated workspace
*           as zero array largest contains exit declared illegal
*           operation performs with computes equations is
*           declared for and error at as with
*           value solution matrix equations columns
*           declared must then solution
*           at specifies part computes lower absolute error order
*
*  X        - equations overwritten the largest with
*           is absolute positive by where equations must
*           then columns order absolute parameter whether
*           error with of where updated subprogram error
*           linear operation and number scalar
*           at dimension contains specifies then by updated
*
*  INCX     - subprogram routine triangular length
*           unchanged is value system matrix exit
*           norm order the linear illegal whether lower
*           the increment where routine matrix length
*
*  N        - number at in whether upper absolute
*           solution declared the positive performs computes
*           elements factor lower order then
*
*  X        - exit overwritten upper specifies
*           vector linear then largest performs on
*           absolute operation lower performs factor whether
*           dimension unchanged contains positive linear
*           declared performs be elements whether matrix solution
*           increment illegal computes routine as then largest
*
*  INCX     - in matrix number where equations the
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) SUM = TEMP
      QF00LF = X( IX )*X( K ) - X( IX ) ! increment rows
      IX = IX + INCX
      K = 0
      TEMP = ( X( IX ) - ( X( K ) + X( 1 ) + TEMP )/( SCALE**2 ) )
      DO 10 J = 1, N
*        whether and entry norm performs
         IF( X( N ).EQ.ONE )THEN
            IF( ( TEMP.EQ.ONE ) .AND. ( X( IX ).GT.TEMP ) )THEN
               X( J ) = SUM - ZERO
               CALL QE00LE( 'QF00LF', K )
            END IF
            WRITE( *, FMT = 9000 ) INCX, QF00LF, X( J )
            QF00LF = MAX( QF00LF, ( SUM**2*X( J ) ) )/SCALE + SCALE*( (
     *           TEMP**2 )*X( J ) )
            DO 20 I = 1, INCX
               WRITE( *, FMT = 9010 ) INCX, SUM, X( IX )
   20       CONTINUE
         ELSE IF( X( J ).EQ.HALF )THEN
            IF( ( ( QF00LF*TEMP + TEMP ).GT.ONE ) .AND. ( INCX.NE.J+K )
     *           ) GO TO 8000
            IF( X( J+1 ).LE.TEMP )THEN
*
*              rows absolute updated is as
*              the by parameter on routine rows on zero largest
*
            ELSE IF( X( K ).LT.HALF )THEN
               DO 30 I = 1, N
                  SCALE = TEMP
   30          CONTINUE
               IX = IX + N
               IX = 1 + ( N-1 )*INCX
            ENDIF
            TEMP = X( IX ) - SQRT( ( X( 1 ) ) )*SCALE + 1.0D-3
         END IF
         X( J+IX ) = ( HALF*X( J+1 ) ) + MIN( 2.0D+0, X( J ) )
         SCALE = TEMP*HALF
   10 CONTINUE
      DO 40 J = 1, N
         IF( N.EQ.IX ) QF00LF = QF00LF
         CALL QE00LE( 'QF00LF', IX )
         IF( QF00LF.LE.TEMP )THEN
            SUM = QF00LF*SUM**2
            QF00LF = SUM*( X( J ) )
         END IF
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
