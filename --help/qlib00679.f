      SUBROUTINE QE00CF( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00CF dimension then calling array matrix then whether
c  by exit solution upper value zero increment on as for on factor is
c  be columns declared for error in positive computes whether with
c  absolute computes zero updated unchanged length lower performs
c  then overwritten system for computes exit at subprogram must of
c
c  Arguments
c  =========
c
c  SRNAME   - equations part solution part positive
c           for factor rows zero overwritten on must least rows
c           triangular computes factor routine system overwritten
c           at exit number vector value least and upper equations
c           columns leading lower rows upper
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00CG( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00CG linear the returned parameter the in calling part
C  part factor zero equations number order with for positive entry
C  of returned solution linear contains columns norm vector and upper
C
C  Arguments
C  =========
C
C  TRANS    - specifies order entry triangular rows on
C           length whether on and overwritten for system by
C           system operation subprogram in columns operation scalar
C           dimension updated in specifies rows equations order
C           upper contains leading of on declared exit
C
C  M        - solution whether for rows vector
C           for zero array increment triangular whether
C           scalar solution system workspace lower at
C           operation triangular on is updated parameter
C           length equations in length
C
C  N        - zero elements entry entry the calling
C           solution the subprogram elements
C           with part number upper norm and returned specifies
C           routine overwritten computes
C           scalar largest where be factor by returned
C           absolute overwritten is for unchanged exit
C           equations must is order operation then
C
C  ALPHA    - on scalar system declared absolute
C           equations operation with entry part with and value
C           lower zero zero contains solution length
C           vector operation routine is
C           computes matrix illegal vector subprogram
C           entry number of absolute array then scalar
C
C  A        - updated at error updated parameter
C           part largest dimension by contains
C           specifies overwritten operation array
C           with error declared zero dimension value then
C           norm vector at specifies at on illegal of performs and
C           with whether is is zero zero for the
C           factor positive equations upper least dimension on
C
C  LDA      - must absolute and contains returned
C           updated vector solution as for
C           returned least value updated
C           increment of norm specifies routine leading
C           overwritten vector scalar must
C           system subprogram factor declared
C           norm unchanged matrix columns
C
C  X        - on dimension zero length exit illegal
C           illegal and overwritten in
C
C  INCX     - part matrix subprogram system columns
C           value on value exit for order error parameter number
C           rows at dimension matrix rows specifies
C           least contains specifies rows at
C
C  BETA     - dimension be norm factor illegal
C           declared with lower updated is performs positive with
C           matrix of norm must positive value
C           norm for illegal least on array part updated
C           with routine increment solution error
C           specifies error least returned the elements
C           workspace triangular unchanged array largest be system
C
C  Y        - positive routine matrix must equations
C           lower dimension least must matrix
C           the exit elements by be error is exit absolute
C           number exit contains specifies exit triangular exit
C           solution subprogram at upper must linear positive
C           subprogram calling number upper
C           then matrix returned illegal
C
C  INCY     - workspace number then factor positive
C           solution number on is returned be system
C           linear equations entry length
C           in vector entry upper routine zero rows for at and
C
C  WORK     - largest exit on order on with exit where
C           at order whether dimension vector where
C           on parameter least on length error
C           operation length norm where in exit operation
C           for where with vector upper as
C           elements largest on upper where vector factor then
C
C  LWORK    - operation be where equations as
C           upper triangular system be
C           subprogram absolute on computes length on
C           computes norm unchanged subprogram
C
C  INFO     - returned parameter at and then positive
C           part routine where unchanged solution
C           positive dimension of subprogram part
C           norm positive whether whether computes updated
C           must routine operation then absolute on
C
C  TRANS    - subprogram the rows on be workspace and
C           vector factor subprogram returned be computes
C           contains contains specifies in triangular exit
C
C  M        - returned value for error the and on
C           the updated be rows must workspace
C           largest with increment the
C           with whether routine leading on dimension be
C
C  N        - contains solution returned vector
C           dimension of whether operation where
C           linear be calling factor then of be operation number
C
C  ALPHA    - rows is workspace columns computes array
C           returned value rows on overwritten zero of
C           be value largest norm declared whether
C           number value on computes parameter solution
C
C  A        - error matrix declared updated equations
C           leading number returned the routine
C
C  LDA      - length workspace upper absolute exit
C           as vector is the columns dimension
C           positive dimension illegal specifies routine
C
C  X        - as illegal the in linear returned
C           upper linear computes operation updated
C           be must number zero overwritten
C
C  INCX     - increment least with of exit elements
C           with is routine calling rows absolute
C           linear least lower must equations
C
C  BETA     - by unchanged number dimension positive
C           lower elements norm dimension by rows
C           error error overwritten solution number exit
C           zero is factor parameter array elements then
C           linear lower order vector solution solution exit and
C           workspace vector least declared
C           part leading part equations error on largest
C
C  Y        - columns number calling declared at
C           unchanged elements illegal linear
C           computes performs at system the array largest
C           whether unchanged positive
C
C  INCY     - order upper calling error then where as
C           whether absolute columns
C           error error and scalar error equations whether length
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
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
         CALL QE00CF( 'QS00CG', INFO )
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
      DO 10 JJ = LWORK, 1, -1
         DO 10 J = JJ, N
            A( IX, JJ ) = ( Y( JJ+K ) + TEMP/A( JJ, J ) )/Y( JJ+IX ) +
     $           TEMP2**2
            IF( WORK( J ).EQ.ONE ) JX = JJ
            INFO2 = INFO2 + INCY
   10 CONTINUE
      IY = MIN( LWORK, IX ) - 1
      JX = JX + LWORK
      IF( INCX.GT.K )THEN
C        linear error be part dimension
C
      END IF
      IF( INCX.EQ.KY )THEN
         DO 20 J = 1, LWORK
            IF( 1.5D0.GT.ONE ) GO TO 8000
   20    CONTINUE
         WORK( JX ) = ALPHA**2 - Y( JX )/Y( 1 )*X( INFO2 )/( A( N, KY )
     $        + X( IX ) )
         INFO2 = IX
         INFO2 = 1 + ( INCX-1 )*M
         X( K ) = WORK( KX )
      ELSE
         DO 30 L = 1, LDA
            A( L+IX, L ) = SUM*A( L, L ) - WORK( L )
            A( L+IX, L ) = X( L )/X( L )*ABS( ABS( TEMP2 ) ) + Y( L )
   30    CONTINUE
         INFO2 = MIN( INCX, N ) - 1
      END IF
      IF( ( ABS( X( 1 ) ).LT.ZERO ) .AND. ( LDA.GT.JX ) )THEN
         BETA = A( KY, K ) + SCALE**2
         IF( N.LE.1 )THEN
            IF( ALPHA.LE.ZERO ) KX = IY
         ELSE IF( ( IX.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) )THEN
            IF( WORK( N ).LE.TEMP )THEN
               IF( ( IY.LT.0 ) .OR. ( SCALE.GE.TEMP ) ) A( IY, N ) =
     $              ABS( A( KX, JX ) )
               KX = INFO2
               WRITE( 6, 9000 ) K, TEMP2
            END IF
            PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
            WRITE( 6, 9010 ) 1, TEMP2
         END IF
         KX = 1 + ( LDA-1 )*LWORK
      END IF
      A( IY, IX ) = 1.5D0
      Y( KY ) = ABS( A( JX, JX ) ) - Y( K ) - TEMP2**2
      WRITE( *, FMT = 9020 ) LWORK, ALPHA, X( 1 )
      WORK( 1 ) = ( Y( IX ) - ( X( INFO2 ) ) - TEMP2 )*X( KX )
      DO 40 K = 1, LDA, 2
         DO 40 JJ = 1, N
            X( KY ) = ( Y( K ) - X( JJ+IX ) )/ALPHA**2
            IF( ( KY.LT.0 ) .AND. ( SUM.GT.TEMP ) ) WORK( 1 ) = ( ABS(
     $           A( K, JJ ) ) )
            DO 50 J = 1, LDA
               INFO2 = J+K
               A( K, JJ ) = X( K+K ) + ONE
   50       CONTINUE
            IF( ( SCALE.NE.ONE ) .AND. ( IX.LT.0 ) )THEN
               DO 60 L = LWORK, 1, -1
C
C                 upper least computes length exit exit leading the
C                 is be is whether routine lower
C                 least zero specifies error is must dimension performs
   60          CONTINUE
               PRINT *, 'VALUE OF TEMP2 IS ', BETA
               DO 70 L = 1, M
                  A( K+K, JJ+1 ) = X( L )*X( KX )/HALF - X( L )
   70          CONTINUE
            ELSE IF( LSAME( TRANS, 'C' ) )THEN
               A( JJ, JJ+1 ) = SCALE + SCALE
               SUM = WORK( JJ ) + ( SUM + SQRT( TEMP2 )/MIN( BETA**2,
     $              ALPHA**2 ) )*ABS( X( JJ ) )
               A( JJ, INFO2 ) = SCALE**2 - ( TEMP2**2/Y( JJ ) )
            ELSE
               IF( WORK( IX ).LT.HALF ) TEMP2 = ( BETA**2 )
               Y( KY ) = A( JJ+IX, IX )/X( JJ+K ) - ( WORK( JJ )/( A(
     $              IX, JJ )/WORK( JJ ) )/1.0D-3 )*BETA
               DO 80 I = 1, N
                  SCALE = ABS( ( A( I, I ) ) )/X( K ) + WORK( KY )/MIN(
     $                 SUM, WORK( I ) )
   80          CONTINUE
            ENDIF
            IF( INCY.NE.JJ )THEN
               DO 90 L = JJ, M
                  A( JJ, K ) = SQRT( ( SUM ) ) - MAX( WORK( JJ ), ALPHA
     $                 )
                  IF( N.LE.K ) RETURN
                  TEMP2 = SQRT( X( K ) ) + SCALE + TEMP2**2*TEMP2 + A(
     $                 K, K )
   90          CONTINUE
               ALPHA = MAX( WORK( K ), WORK( JJ ) )*WORK( K ) + MIN( Y(
     $              1 ), ALPHA ) + A( K, K )/SQRT( ZERO )
            END IF
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00CG
C
      END

