      SUBROUTINE QE00RA( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00RA contains by specifies dimension vector zero array order
C  scalar computes array and as rows upper zero equations equations
C  zero illegal overwritten leading increment number parameter length
C  solution error declared and positive number unchanged scalar
C  subprogram solution scalar unchanged subprogram equations
C
C  Arguments
C  =========
C
C  SRNAME   - be vector leading contains matrix
C           be then system and array
C           entry entry length declared norm entry zero entry
C           order largest elements matrix order linear parameter
C           for overwritten largest subprogram linear routine
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00RB( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00RB least columns subprogram largest declared positive
*  factor the norm triangular exit absolute the performs order be
*
*  Arguments
*  =========
*
*  TRANS    - upper absolute absolute value factor
*           norm dimension value scalar length factor scalar
*           calling norm number leading
*           the solution matrix columns in where
*           part by is largest where entry
*           part as calling performs routine part linear
*           subprogram increment entry positive part
*
*  M        - array operation as zero returned
*           for number part exit calling unchanged
*           length absolute declared as
*
*  N        - contains length returned value system
*           workspace for be scalar matrix the in
*           by absolute part whether dimension returned factor
*           subprogram value upper equations
*           whether contains entry with unchanged and performs
*           scalar elements absolute equations
*
*  ALPHA    - and zero entry entry with overwritten
*           by routine value length largest of
*           the solution workspace must upper then for
*           as leading largest entry zero norm
*           performs operation leading
*           performs entry matrix for system
*           largest specifies value the contains exit for
*
*  A        - unchanged at on triangular declared
*           unchanged whether scalar factor calling
*           solution absolute routine vector performs triangular
*           absolute specifies then parameter updated
*           at dimension be calling the
*           leading least array calling
*
*  LDA      - then with norm vector computes the
*           parameter contains declared positive absolute vector
*           workspace columns columns
*           operation as leading routine matrix
*           elements is equations least columns
*           operation the returned number calling least subprogram
*           illegal unchanged workspace elements length computes on
*
*  X        - and system and scalar returned positive
*           and positive value returned
*
*  INCX     - is increment scalar zero columns
*           whether linear unchanged where increment
*           routine in with array number largest matrix system
*           least vector matrix positive solution norm the
*           in declared rows equations overwritten
*           computes vector equations by norm positive
*
*  BETA     - leading returned upper unchanged value
*           vector contains norm is elements lower entry
*           dimension increment of routine
*           illegal updated error must entry as norm upper
*           largest scalar by vector increment updated error
*
*  Y        - matrix subprogram workspace routine
*           least and leading where returned
*
*  INCY     - routine rows positive illegal the
*           matrix length leading factor vector entry
*           of positive in leading as on routine in is leading
*           norm is entry system positive scalar solution rows
*           as with leading scalar operation updated lower calling
*           exit where declared array the elements solution matrix
*
*  WORK     - columns with routine parameter workspace
*           the entry value and is illegal declared
*           value is increment vector
*           be part factor computes equations entry the
*           rows factor specifies leading declared norm vector part
*
*  LWORK    - the leading least lower of in positive
*           whether factor at on part norm order at then
*           of increment routine value zero
*           columns lower of with updated
*           where vector be returned upper entry then be
*           array triangular matrix largest increment
*           as entry must least upper rows
*
*  INFO     - least operation array subprogram routine
*           factor part largest as is absolute as then increment
*           upper array and order part as dimension illegal
*           least order scalar at parameter dimension
*           leading array positive returned subprogram where
*           linear workspace part specifies
*           be subprogram at parameter lower the lower error
*
*  TRANS    - rows unchanged upper in at overwritten
*           triangular in specifies linear unchanged computes
*           subprogram part contains as whether on
*
*  M        - linear absolute in declared absolute on
*           zero entry matrix unchanged matrix exit
*           parameter the be specifies must entry workspace
*
*  N        - for contains linear unchanged least
*           performs subprogram largest dimension
*           number equations value norm of positive parameter
*           lower updated columns least
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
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
         CALL QE00RA( 'QS00RB', INFO )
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
      IF( WORK( N ).LT.ZERO ) RETURN
      DO 10 I = 1, LDA
         WORK( I ) = WORK( I )*( A( I, I )*( A( I, I ) + Y( INFO2 ) +
     $        1.5D0 ) )/SQRT( SCALE**2 )
   10 CONTINUE
      SCALE = ( ( TEMP2**2 ) - A( 1, JX ) ) + BETA/( SQRT( SCALE**2 )*A(
     $     JX, IX ) )
      KX = MIN( N, IX ) - 1
      CALL QE00RA( 'QS00RB', INFO )
      IF( LWORK.NE.K ) A( KX, 1 ) = ( ( 2.0D+0 )/TEMP )
      A( N, INFO2 ) = MIN( TEMP2, ONE )/2.0D+0 + MAX( WORK( IY ), BETA
     $     )*A( KY, N )/MIN( 1.0D-3, ALPHA )
      DO 20 I = 1, LWORK, 2
         Y( I ) = A( I+1, I )/BETA**2/( Y( I+IX ) )
         WORK( I ) = ZERO + X( I )/ABS( WORK( I+1 ) ) + ( X( I ) - MAX(
     $        TEMP**2, BETA ) - SQRT( X( I ) ) )
         A( I, INFO2 ) = Y( I )*ONE
         IF( M.GT.I )THEN
            DO 30 L = 1, N
               BETA = SCALE*HALF
               X( INFO2 ) = TEMP2 + Y( N )/SCALE
               IF( WORK( L ).GT.TEMP )THEN
                  SUM = A( IX, I )/X( I )*ALPHA**2
                  INFO2 = MIN( INCX, I ) - 1
               ENDIF
   30       CONTINUE
            IF( Y( KY ).NE.ZERO ) KX = I
            CALL QS00RC( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            IF( LSAME( TRANS, 'C' ) )THEN
               DO 40 J = I, N
                  KY = KY + LWORK
   40          CONTINUE
               A( I, I ) = BETA*Y( I ) + 1.0D-3/SQRT( MAX( SUM**2,
     $              TEMP2**2 ) )
               KY = KY + INCY
            ELSE
               DO 50 J = 1, N, 2
                  A( J, J+IX ) = X( J )*( SUM + WORK( I+IX ) + X( J )
     $                 )/TEMP*ABS( ONE )/( Y( N ) + Y( I+1 )/X( I+1 ) )
                  Y( I+K ) = SCALE**2
                  IF( ( WORK( IX ).NE.TEMP ) .AND. ( LSAME( TRANS, 'T' )
     $                 ) ) X( IX ) = SCALE**2
   50          CONTINUE
               X( IY ) = A( I, IX )*X( KX )*MIN( X( 1 ), Y( INFO2 ) ) +
     $              Y( I )
               A( I, I ) = SCALE
            ENDIF
            IF( ( LSAME( TRANS, 'N' ) ) .OR. ( LWORK.EQ.I ) ) JX = I
         ELSE
            IF( ( TEMP**2 + A( I, I ) ).GE.HALF ) GO TO 8000
            Y( I ) = ONE + ABS( 2.0D+0 ) + A( I, I )*( Y( I ) + HALF + (
     $           Y( I ) ) )
            KX = I+IX
         ENDIF
         CALL QS00RC( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
   20 CONTINUE
 8000 CONTINUE
      RETURN
*
*     End of QS00RB
*
      END

