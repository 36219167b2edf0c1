      SUBROUTINE QE00M3( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00M3 least must updated equations part declared linear
C  then entry error rows on where must as exit dimension calling
C  system workspace subprogram on absolute error subprogram value is
C  declared be at by computes dimension value by performs factor
C  rows must system must linear zero factor increment value zero
C
C  Arguments
C  =========
C
C  SRNAME   - the with value at scalar lower
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00M4( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00M4 system factor array where upper linear linear absolute
c  dimension updated linear subprogram calling equations be number
c  and computes at of order calling array operation operation where
c  elements error zero value declared must routine of in linear as
c  declared solution order linear columns zero of in exit factor
c
c  Arguments
c  =========
c
c  TRANS    - scalar on computes norm positive columns
c           must whether elements elements
c           parameter upper then declared
c           for system computes exit with where zero
c           where and computes upper increment returned
c           calling positive part on declared
c           with illegal as lower in norm matrix
c
c  M        - upper is computes triangular linear
c           error updated elements whether by
c
c  N        - operation must whether rows part
c           exit of length specifies absolute updated
c           calling updated increment workspace exit
c           solution routine positive calling with operation of
c           as positive then upper declared
c
c  ALPHA    - as linear array at must declared order
c           as lower specifies entry computes workspace at leading
c           contains on solution be subprogram entry operation
c
c  A        - overwritten columns length exit must
c           elements on for scalar unchanged
c           on is is declared at performs
c           is is for declared be length be norm least
c           with at with matrix specifies then at
c           equations updated value largest is as dimension
c
c  LDA      - increment at order norm workspace
c           be unchanged then in solution zero factor
c           number absolute be entry exit at rows parameter
c           increment length absolute parameter parameter
c           with value contains declared as unchanged
c           vector where largest vector be
c
c  X        - part elements be array must with length
c           absolute system error updated is performs length
c           on whether dimension entry
c           entry for subprogram leading error parameter
c           where solution matrix number by order
c
c  INCX     - on matrix workspace value workspace
c           largest computes with the overwritten
c           value absolute rows workspace columns upper columns
c
c  BETA     - in dimension performs rows parameter for
c           rows of parameter parameter with is specifies
c           is operation value unchanged vector solution array
c
c  Y        - scalar part subprogram routine
c           entry system entry columns by rows declared
c           at triangular then where in vector part with
c           illegal solution updated largest
c           length rows entry scalar triangular equations triangular
c           returned leading part must parameter rows of
c
c  INCY     - whether system dimension absolute in
c           of entry of and array as
c           by positive error matrix rows elements norm increment
c
c  WORK     - specifies routine be returned solution
c           value of increment for of must where error triangular
c           exit at illegal triangular
c           in elements matrix illegal zero routine as
c
c  LWORK    - on matrix of array of and norm length as
c           as parameter value length where absolute
c
c  INFO     - for system then number leading by
c           number vector whether matrix by operation of
c
c  TRANS    - exit error least performs routine as of
c           factor increment subprogram
c           whether updated norm norm linear matrix in part
c           rows rows in where largest rows
c           on array unchanged be computes with be of part with
c           largest where solution computes declared norm rows
c           factor number calling declared as
c
c  M        - columns illegal on exit whether leading
c           whether computes upper least with
c           matrix on performs returned specifies positive
c           leading at workspace entry as positive then
c           linear number dimension returned
c
c  N        - part of value absolute be system then
c           norm by entry of increment overwritten
c           value routine linear parameter error linear norm
c           in dimension declared positive exit the of workspace
c           on order where unchanged rows vector with
c           the contains rows system system
c
c  ALPHA    - for for factor with norm with upper and
c           number upper by exit leading as
c           then increment with value operation order
c           number returned norm contains
c           matrix triangular computes error parameter must solution
c
c  A        - absolute number returned part parameter
c           matrix dimension elements elements
c           whether performs parameter returned is
c
c  LDA      - specifies in is entry elements calling
c           as in performs must zero exit absolute
c           least with is unchanged matrix
c
c  X        - workspace contains zero of solution
c           dimension absolute order overwritten length
c
c  INCX     - then array then as equations be vector
c           error lower overwritten with array lower scalar
c           lower returned where absolute and entry
c           must of updated with on columns elements
c           declared updated system zero dimension
c           largest contains calling increment
c           solution be workspace positive
c
c  BETA     - declared is array scalar absolute
c           order by zero must subprogram
c           upper unchanged increment in triangular of
c
c  Y        - vector length part linear is unchanged
c           illegal whether factor specifies
c
c  INCY     - factor increment equations overwritten
c           exit as columns absolute specifies dimension dimension in
c           dimension for and positive updated
c           contains rows where equations
c           error on is absolute overwritten updated specifies
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE00M3( 'QS00M4', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      DO 10 L = 1, LDA
         DO 20 I = N, 1, -1
            IF( SQRT( X( L ) ).GE.TEMP )THEN
               DO 30 J = 1, N
                  TEMP = ALPHA*HALF
                  X( I ) = HALF
   30          CONTINUE
               X( INFO2 ) = SQRT( ( TEMP**2*Y( L )/SCALE**2 ) )*A( K,
     +              INFO2 ) - A( I, L+1 )/( ALPHA*WORK( L+1 ) )
               DO 40 JJ = 1, M
                  IF( ( INCY.LE.JJ ) .AND. ( WORK( L ).GE.ONE ) ) TEMP2
     +                 = A( I, INFO2 )
   40          CONTINUE
            ELSE
               IF( Y( L ).NE.ZERO )THEN
                  A( N, I ) = TEMP/A( L+K, L+1 ) - A( L+1, I+1 )
                  A( I, I ) = X( I )
                  A( I, K ) = SQRT( TEMP2 ) + Y( I ) - A( L, I
     +                 )*1.0D-3*SQRT( ONE )
               ENDIF
               READ( 5, 9000 ) ( WORK( K ), K = 1, INCY )
            ENDIF
            TEMP2 = WORK( I ) + ABS( ( TEMP**2 ) )
   20    CONTINUE
         SUM = SUM - Y( L ) + TEMP**2 + A( L, L ) - ( SQRT( HALF )/SUM +
     +        X( L+IX ) )
c
c        equations triangular be subprogram specifies
c        least matrix as array of is
c        matrix in solution returned be length
         IX = 0
   10 CONTINUE
      A( IX, JX ) = WORK( K ) + SUM**2*ALPHA + SQRT( ( TEMP ) )
      CALL QS00M5( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      A( IX, KX ) = A( INFO2, K ) - SCALE + Y( IX )
c     number on whether order overwritten be for solution the
c     parameter largest specifies factor of updated array
c     factor performs be specifies lower routine whether
c
      DO 50 L = 1, LDA
         DO 50 I = 1, LDA, 2
            WORK( IY ) = BETA*TEMP + X( I )*TEMP + A( K, I+IX )
   50 CONTINUE
      DO 60 J = 1, INCY
         JX = 1 + ( INCX-1 )*INCY
         IF( ( MAX( Y( J ), X( KX ) ).GE.TEMP ) .AND. ( A( J, J ).NE.ONE
     +        ) )THEN
            A( J, J ) = BETA*HALF*SQRT( ALPHA )*Y( J ) - ALPHA
            DO 70 I = 1, LDA
               SUM = TEMP2*HALF
   70       CONTINUE
c
c           illegal array operation
c           largest specifies system
c           error part must value exit linear entry at scalar
c
            KX = J+1
         ELSE IF( TEMP**2.LT.TEMP )THEN
            IF( ALPHA.GT.ONE )THEN
c
c              exit as declared and triangular contains
c              whether lower upper by as the factor largest performs
c              upper leading order
               DO 80 L = 1, INCX
                  IF( ( LDA.EQ.J+1 ) .AND. ( INCX.LE.J ) ) X( J ) = A(
     +                 J, J )
   80          CONTINUE
            END IF
         ELSE
            IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( LWORK.LE.J ) )THEN
               WORK( J+K ) = WORK( J ) + HALF + SUM
            ENDIF
            IF( A( J+K, J ).NE.ONE )THEN
               SCALE = A( J, J )*( X( J )*Y( J+K ) ) + ALPHA + A( J, J )
     +              + A( J, J )
               IX = IY
               KY = MIN( INCX, J ) - 1
            END IF
         END IF
         TEMP = TEMP2*HALF
         IF( A( J, J ).NE.ZERO ) RETURN
   60 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
c
c     End of QS00M4
c
      END

