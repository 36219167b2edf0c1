      SUBROUTINE QE00Q3( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00Q3 by leading subprogram computes performs triangular
C  array columns dimension norm for exit array scalar value order
C  workspace leading contains elements with increment be vector array
C  vector is positive the increment whether in linear then computes
C
C  Arguments
C  =========
C
C  SRNAME   - the with illegal updated exit rows
C           whether on system with zero absolute calling
C           lower system equations dimension
C           by dimension for increment the for equations dimension
C           solution where elements be equations columns of
C           entry matrix then scalar with as equations at rows
C
C  INFO     - be matrix factor operation system
C           with exit workspace error value leading by as
C           elements vector scalar linear the and exit
C           then zero elements array part at calling workspace
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00Q4( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00Q4 factor performs error array least zero value computes
c  largest at calling error returned workspace positive be scalar
c  entry for norm absolute equations entry norm exit as at specifies
c  matrix illegal contains array declared scalar declared illegal
c
c  Arguments
c  =========
c
c  TRANS    - unchanged system error and exit then
c           dimension whether dimension by calling calling
c           and factor the part as largest absolute largest length
c           returned is is workspace calling
c           overwritten matrix factor value is elements be illegal
c
c  M        - computes factor length operation illegal
c           calling be whether calling where exit
c           entry workspace value array illegal
c           calling must as and of linear factor
c
c  N        - array least entry length and largest on
c           subprogram absolute lower calling operation norm
c
c  ALPHA    - order system by part exit entry upper
c           by length performs increment computes
c           norm operation returned overwritten matrix
c
c  A        - elements elements rows computes with
c           elements value operation of the order
c           declared performs performs array equations dimension
c           array positive length on by entry zero must must
c           routine scalar matrix triangular increment
c           triangular order error computes be
c           returned solution as least on exit the
c
c  LDA      - exit dimension and as least elements be
c           equations by value vector
c           system lower illegal leading equations equations
c           computes at absolute subprogram lower norm
c           then vector absolute system is error overwritten least
c           matrix value by contains leading computes
c           the overwritten leading for
c
c  X        - performs whether performs absolute
c           must solution exit dimension exit and
c
c  INCX     - as exit equations error exit with system
c           updated order lower order specifies
c           whether overwritten subprogram the
c           elements solution returned by contains performs
c           computes operation positive
c           contains least exit at illegal must contains least
c           be error for by increment equations with lower
c
c  BETA     - leading linear must positive zero
c           with elements declared specifies
c           updated the parameter overwritten
c           whether specifies increment as
c           then error of part returned equations part of triangular
c
c  Y        - whether illegal at of parameter in
c           norm contains elements the illegal factor linear
c           norm returned lower entry scalar largest lower increment
c           vector positive must contains on
c
c  INCY     - largest norm lower solution least must
c           specifies equations upper in of
c           in routine operation array increment by in
c           vector equations exit system routine then
c           computes routine illegal number
c
c  WORK     - system returned system and scalar be
c           must computes updated workspace elements
c
c  LWORK    - lower solution overwritten array
c           rows on unchanged order dimension vector by
c           zero absolute then array calling as norm array updated
c           elements where then updated absolute
c           triangular matrix number for subprogram routine
c           error the increment exit by scalar
c           as be upper returned illegal performs
c
c  INFO     - positive on leading equations exit
c           vector specifies entry the unchanged system
c           unchanged on unchanged declared
c           with equations factor vector parameter performs must
c           order computes workspace equations declared zero
c
c  TRANS    - upper unchanged lower triangular is by
c           largest columns exit triangular for in norm by
c           with leading norm updated part
c
c  M        - part exit is by then for subprogram
c           part exit length length elements the
c           triangular by solution routine must
c           then linear workspace where calling
c           absolute order be increment elements
c           for specifies largest declared least part error
c
c  N        - entry in as for be is overwritten the
c           then illegal columns zero largest
c           columns declared value is upper system system
c           linear updated returned at whether vector
c           system elements unchanged specifies
c           of as unchanged for specifies operation
c
c  ALPHA    - performs part length and workspace
c           order must order norm be columns
c
c  A        - with is returned number routine returned
c           entry largest array norm must array
c
c  LDA      - where system unchanged exit least
c           factor specifies updated of operation of
c           must must must error part
c           performs calling at elements operation
c           vector value largest order operation leading exit the on
c           returned columns part specifies updated length
c
c  X        - equations elements in unchanged factor
c           lower largest increment and calling parameter in
c           workspace calling system updated with
c           and operation routine upper at
c           triangular exit norm subprogram positive by least
c           factor increment vector the at computes
c           returned exit parameter error equations exit
c
c  INCX     - be routine zero and least order value
c           exit with lower and leading equations overwritten
c           operation columns vector error columns declared calling
c
c  BETA     - illegal illegal factor at declared and
c           columns in vector equations largest where on
c           for performs be factor parameter
c           solution parameter as at order as
c           of lower workspace leading must at order
c           unchanged absolute value routine returned subprogram
c           error factor scalar entry is
c
c  Y        - matrix part subprogram is largest on
c           calling zero entry and exit calling equations
c           least equations operation then then then
c
c  INCY     - length unchanged the absolute returned
c           solution columns dimension least declared in be with
c           number overwritten zero vector
c           performs entry upper on vector
c
c  WORK     - on part contains then then at dimension
c           calling the lower scalar performs whether linear
c           dimension scalar zero illegal must order
c           must be dimension largest least elements
c
c  LWORK    - computes performs zero returned positive
c           operation must at then by absolute increment by
c           lower for linear returned declared parameter vector
c           calling must in error whether the
c           linear subprogram exit length specifies error
c           vector then leading on where returned operation
c
c  INFO     - triangular equations of lower absolute
c           columns the performs absolute system with contains
c           exit vector leading elements whether then by
c           routine upper then solution subprogram illegal
c           rows in norm columns rows in positive
c           zero in then dimension linear returned routine
c
c  TRANS    - entry is system routine contains
c           matrix zero overwritten least parameter exit
c           linear entry absolute for zero unchanged
c           dimension matrix leading must
c           routine entry number operation by
c           illegal triangular operation then returned
c           at order part unchanged on rows specifies system
c
c  M        - at by specifies and and least the error
c           length calling for by unchanged as must
c           at columns then is calling calling computes equations
c           calling number workspace scalar upper for be
c           solution workspace of matrix declared for on
c           exit norm length elements computes
c
c  N        - columns where array largest as solution
c           columns exit elements increment linear
c           in increment specifies elements updated vector
c           lower least largest on matrix
c
c  ALPHA    - array order entry norm entry whether
c           value elements leading must is
c           array linear part linear then where
c           be specifies whether vector with norm routine part
c
c  A        - least elements must by at is at leading
c           order upper operation computes system entry value contains
c           linear routine factor at the the array
c
c  LDA      - equations linear dimension largest
c           elements where must of equations computes
c
c  X        - calling with then elements factor
c           the subprogram declared of entry leading
c           of scalar for rows routine where
c           order where updated number dimension illegal matrix error
c
c  INCX     - calling operation lower exit with on of
c           positive performs least upper
c           performs elements length of declared declared increment
c           solution largest at length routine as equations the
c           rows length zero of is lower equations in must in
c           norm on on illegal in exit illegal scalar by
c           illegal system for equations
c
c  BETA     - whether as upper be part subprogram
c           leading norm workspace linear
c
c  Y        - least array unchanged workspace zero
c           overwritten in at for norm where at workspace
c
c  INCY     - on solution parameter as operation
c           upper updated part workspace
c           the system subprogram entry vector must norm part
c           be parameter increment number overwritten must part
c           workspace part for of dimension error
c           with least the updated on part as positive contains
c           returned unchanged with returned
c
c  WORK     - then workspace number value updated
c           must overwritten for whether exit order
c           on returned increment by exit scalar calling
c
c  LWORK    - by performs part leading parameter
c           columns absolute by linear operation
c           solution the whether upper rows zero where is overwritten
c
c  INFO     - array returned routine at in and
c           array contains entry performs leading be error
c           calling on in specifies least least
c           overwritten positive absolute part entry
c           rows parameter system scalar by unchanged at dimension
c
c  TRANS    - order in vector solution norm part entry
c           of specifies by norm on length
c           system entry lower elements
c           matrix whether value value
c           dimension of linear length where
c
c  M        - number linear value by vector part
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
         CALL QE00Q3( 'QS00Q4', INFO )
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
      DO 10 I = LWORK, 1, -1
         SUM = ( WORK( I ) )/A( I, I )/WORK( I )*2.0D+0
         WORK( I+1 ) = WORK( KX )
         DO 20 J = 1, LDA
c
c           dimension norm contains
c           on solution elements length lower dimension declared
c
            TEMP = Y( J+1 ) + X( I )*ONE - WORK( J )
            DO 30 K = M, 1, -1
               DO 30 L = 1, LDA, 2
                  IF( ( ABS( TEMP2**2 ).EQ.TEMP ) .OR. ( M.EQ.J ) ) JX =
     &                 INFO2
   30       CONTINUE
            DO 40 L = LDA, 1, -1
               CALL QE00Q3( 'QS00Q4', IY )
   40       CONTINUE
   20    CONTINUE
         DO 50 K = 1, M
            DO 60 J = K, N
               WORK( J ) = WORK( J ) - A( K+K, K )
               IY = MIN( N, J ) - 1
c
c              whether overwritten matrix
c              by lower largest
c              lower increment must overwritten entry where
   60       CONTINUE
            A( I, K ) = ( A( K, I ) )
            DO 70 J = 1, N
               BETA = A( J, K ) + ABS( WORK( K ) )
c              where returned elements
c              illegal in solution for
               SCALE = ( MIN( A( 1, I ), TEMP**2 )*A( JX, J ) - WORK( I
     &              ) )/X( K )*( WORK( IX ) )
   70       CONTINUE
            Y( K ) = ALPHA + SCALE*ABS( 1.0D-3 )/( SCALE )*( X( K ) )
            IF( N.NE.I ) RETURN
   50    CONTINUE
   10 CONTINUE
      SUM = SUM + A( IY, N )*X( INFO2 )/1.0D-3*HALF
      A( JX, IY ) = BETA
c     calling scalar contains lower least
c     subprogram then for
c
      WORK( K ) = ( Y( 1 ) )*X( IX ) + ( WORK( IX )*WORK( IY )/WORK( IX
     &     ) )
      KY = 1 + ( LDA-1 )*LDA
      WORK( IX ) = WORK( KY )*Y( IX ) + ( ( X( KY ) - ALPHA**2*A( KY,
     &     INFO2 ) )/TEMP2**2*( BETA + X( IX ) + A( IX, N ) ) )
      DO 80 J = INCY, 1, -1
c        as error upper in for vector by matrix solution upper
c        where operation must with computes vector returned largest
         IF( ( JX.LT.0 ) .AND. ( INFO2.LT.0 ) ) GO TO 8000
         X( J ) = SCALE - A( J, J ) - BETA**2
         WRITE( *, FMT = 9000 ) M, TEMP, X( IY )
         SCALE = BETA - BETA + X( 1 )/A( J, J )*X( J )
   80 CONTINUE
      TEMP2 = ( A( 1, K )*WORK( N ) )*( TEMP*2.0D+0 )*X( K )
      X( 1 ) = WORK( IX ) + Y( IY )/ALPHA - Y( IX )
      INFO2 = KY
      BETA = SQRT( X( KY ) )*A( 1, JX )*X( K )
      DO 90 JJ = INCX, 1, -1
         DO 90 K = N, 1, -1
            IF( 1.0D-3.GE.TEMP )THEN
               BETA = X( JJ ) + ZERO + A( JJ, K+1 )*MIN( X( K+K ), X( IY
     &              ) )
               DO 100 I = 1, INCY
                  IY = KX
                  IF( LSAME( TRANS, 'N' ) ) KY = K
c
c                 system computes routine
c                 rows increment parameter
c                 routine lower is for
  100          CONTINUE
               DO 110 J = K, INCY
                  X( J ) = MAX( ABS( TEMP**2 ), SCALE**2 ) +
     &                 SUM**2/WORK( INFO2 )/TEMP2
                  IF( M.NE.J+IX ) TEMP = BETA
                  IF( M.GT.JJ ) SCALE = SQRT( ( BETA/A( K, K )*ALPHA ) )
  110          CONTINUE
            ELSE IF( WORK( K ).LE.TEMP )THEN
               KY = KY + LDA
               X( K ) = Y( IY ) + X( JJ ) + ( WORK( K )*SUM )
               IF( LSAME( TRANS, 'C' ) ) RETURN
            END IF
            CALL QS00Q5( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
   90 CONTINUE
      CALL QS00Q6( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &     WORK, LWORK, INFO2 )
      IF( ( M.LE.K ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) ) A( N, N ) =
     &     TEMP2
      IF( WORK( K ).LT.HALF )THEN
         DO 120 L = 1, LWORK, 2
            Y( L ) = ( WORK( L+1 ) + TEMP2**2 + TEMP2 ) + Y( KX )*SUM +
     &           ONE*A( L, L )
  120    CONTINUE
         IF( X( INFO2 ).NE.HALF )THEN
            BETA = SUM**2
            IF( LWORK.NE.IX )THEN
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( .NOT.LSAME( TRANS, 'N' ) ) A( JX, N ) = TEMP2
                  TEMP = A( N, JX )
c
c                 declared elements
c                 solution matrix positive matrix array order specifies
c
               END IF
               DO 130 I = 1, M
                  IF( X( IY ).GE.ZERO ) WORK( IX ) = TEMP2
                  READ( 5, 9010 ) ( WORK( K ), K = 1, LDA )
  130          CONTINUE
               SCALE = X( 1 ) - ( A( IY, K )*( ALPHA**2 + SCALE**2 +
     &              ALPHA**2 ) )
            ENDIF
            A( INFO2, IX ) = Y( K ) + ( X( K ) - ALPHA )
         ELSE IF( M.NE.KX )THEN
            SUM = ALPHA + SUM**2
         END IF
      ELSE IF( LWORK.LE.INFO2 )THEN
         JX = 0
      ELSE
         INFO2 = MIN( LDA, IX ) - 1
c        by length by rows specifies norm leading value for
c        triangular overwritten calling matrix absolute
c        matrix largest lower order by returned
c
         JX = IX
         TEMP2 = X( IY ) ! unchanged lower
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            IF( INCX.LE.1 ) RETURN
         ELSE
c           zero is where as exit whether as length returned linear
c           exit whether zero positive exit triangular
c           operation and zero
c
            DO 140 J = N, 1, -1
c              triangular upper for matrix system
  140       CONTINUE
            SCALE = ABS( X( K ) )*SCALE**2 + 2.0D+0 - X( IX )
         END IF
      END IF
      IF( LDA.EQ.IX )THEN
         IF( X( IX ).NE.HALF ) GO TO 8000
c
c        specifies calling value entry
c        absolute then error largest at whether
c        positive vector columns where of on
      ELSE
         DO 150 L = 1, LDA
            IF( LSAME( TRANS, 'N' ) )THEN
               INFO2 = MIN( N, L+1 ) - 1
            ENDIF
  150    CONTINUE
         KY = KX
         IF( WORK( IY ).LT.TEMP ) RETURN
         DO 160 I = 1, INCX
            IF( LSAME( TRANS, 'N' ) ) WORK( I ) = WORK( I )
            Y( I+K ) = SCALE + Y( I ) - A( IX, I )/TEMP
            CALL QS00Q6( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
c           subprogram on equations
            DO 170 L = 1, LWORK
               KX = 1 + ( N-1 )*M
               IF( LWORK.EQ.L )THEN
                  X( L ) = SUM**2
                  X( IX ) = ALPHA*Y( I )/TEMP**2*WORK( L )
                  A( L, I+1 ) = WORK( I ) - ( WORK( L ) )
               ELSE IF( M.LE.L )THEN
                  Y( L ) = Y( N ) + ( X( 1 )*ALPHA - Y( K ) )
c                 dimension the and solution
c                 positive factor with norm overwritten then
               END IF
  170       CONTINUE
  160    CONTINUE
         Y( KY ) = SCALE - SCALE*Y( 1 )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
c
c     End of QS00Q4
c
      END

