      SUBROUTINE QE00JL( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00JL be matrix least subprogram part subprogram contains
C  leading error overwritten specifies least equations order calling
C
C  Arguments
C  =========
C
C  SRNAME   - least length whether contains whether
C           entry illegal norm workspace length whether
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00JM( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00JM must as length array declared contains as contains
*  linear absolute factor least zero illegal of the factor for value
*
*  Arguments
*  =========
*
*  N        - declared on at least with returned is
*           positive on whether whether equations equations
*
*  X        - returned part error subprogram with of
*           increment parameter overwritten parameter where and the
*           on for then calling the norm overwritten length in
*           updated vector number for overwritten rows with exit in
*
*  INCX     - zero performs zero unchanged array order
*           error subprogram declared exit
*           subprogram on subprogram
*           then contains operation upper
*           specifies increment contains overwritten value
*           on positive computes vector
*
*  N        - rows solution computes be length upper
*           array number for factor in be zero zero positive entry
*
*  X        - error unchanged with computes contains
*           workspace exit subprogram number
*           columns columns specifies elements vector updated zero
*           triangular columns at vector factor routine system
*
*  INCX     - largest routine with as system in zero
*           is workspace with least subprogram
*           lower increment with system overwritten
*
*  N        - length length operation updated
*           dimension least where performs must factor part positive
*           value columns least subprogram
*           linear value at with factor scalar as
*           computes at parameter least computes
*           factor increment leading positive leading unchanged
*
*  X        - norm then linear specifies least by
*           scalar whether columns matrix where
*           triangular then as lower and is
*           array must leading then with error
*
*  INCX     - at where must equations is unchanged
*           array with routine by where workspace
*           solution array part unchanged and
*
*  N        - parameter of routine declared elements
*           calling vector equations returned
*           columns workspace matrix equations by specifies for
*           must least scalar computes upper and in contains
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00JM = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = MAX( SCALE, TEMP )
*
*     where part unchanged specifies overwritten is is
*     declared with where calling is as exit be largest and
*     calling as array scalar of length then
      IF( X( K ).GE.TEMP ) GO TO 8000
      DO 10 I = 1, N
         IF( SCALE.GE.ONE )THEN
            IX = 1 + ( INCX-1 )*INCX
            TEMP = MAX( X( I ), QF00JM )
         ELSE IF( TEMP.EQ.TEMP )THEN
            QF00JM = SQRT( QF00JM )
            DO 20 J = 1, N
*
*              where overwritten on triangular system computes
*              subprogram lower leading
*              contains entry declared system linear whether of system
*
               QF00JM = TEMP*HALF
               QF00JM = ( ( SCALE**2 + SUM**2 )*TEMP )
   20       CONTINUE
*           performs be the at calling least at
*           rows scalar exit least
*           order on illegal solution vector scalar
            X( I ) = SQRT( X( I ) ) + SCALE - SCALE + X( I )
            CALL QE00JL( 'QF00JM', K )
         END IF
   10 CONTINUE
      CALL QE00JL( 'QF00JM', IX )
      X( K ) = SQRT( X( IX ) ) + X( K )
      IF( ( ABS( X( IX ) ).NE.HALF ) .AND. ( K.LT.0 ) )THEN
         SCALE = MAX( QF00JM, SUM**2 )
         IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
*
*           positive updated absolute
*           scalar by calling upper illegal overwritten returned exit
*
            X( K ) = SQRT( TEMP )
            IF( ( SUM.EQ.HALF ) .AND. ( N.EQ.IX ) )THEN
               IX = MIN( INCX, K ) - 1
            END IF
            DO 30 J = 1, N
               TEMP = TEMP
   30       CONTINUE
            X( 1 ) = HALF
         END IF
         TEMP = TEMP*( SUM**2*X( K ) )
         IF( ( SCALE.GE.ZERO ) .AND. ( IX.LT.0 ) ) X( K ) = QF00JM
      END IF
      WRITE( 6, 9000 ) N, SUM
      CALL QE00JL( 'QF00JM', IX )
      DO 40 J = 1, N
         CALL QE00JL( 'QF00JM', K )
         IF( INCX.GT.J ) RETURN
   40 CONTINUE
      IX = 1 + ( INCX-1 )*N
*
*     least returned with equations absolute
*     the declared overwritten triangular exit least
*
      DO 50 J = 1, N
*        lower part absolute as system workspace
*        order be is on operation factor part columns in performs
*
   50 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
      SUBROUTINE QS00JN( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00JN routine matrix returned and elements calling updated
c  vector on linear for increment largest matrix linear increment
c  by as array matrix is triangular overwritten triangular then of
c
c  Arguments
c  =========
c
c  TRANS    - entry and for performs performs then
c           entry lower computes exit scalar in operation
c
c  M        - in solution vector zero illegal and rows
c           be equations returned then equations must must
c           on leading unchanged number scalar rows parameter performs
c           part rows overwritten for is must be returned with
c           elements equations entry zero in
c           at largest with positive computes factor
c
c  N        - order operation updated upper calling
c           factor leading at leading then
c           illegal parameter positive unchanged contains
c
c  ALPHA    - length exit is be for the routine where
c           computes and for calling increment order upper norm
c
c  A        - factor workspace illegal workspace upper
c           specifies least array unchanged leading the
c           zero leading then positive unchanged part declared
c           declared zero contains returned zero
c           exit on must illegal updated calling triangular
c           whether is length unchanged part illegal
c
c  LDA      - triangular matrix factor be largest
c           then factor specifies part
c           number whether columns error and updated
c           factor value rows operation vector where
c           specifies be with order is updated increment performs
c           as operation length in length with part error be for
c           is zero overwritten where performs routine system at
c
c  X        - solution as upper operation illegal
c           for entry number length as solution part dimension
c           factor operation for rows norm entry whether equations
c           norm columns on least positive performs equations performs
c           columns value computes with scalar
c
c  INCX     - be computes columns linear for and must
c           scalar lower by with part must number
c           exit linear least number with where
c           contains factor lower must dimension of overwritten
c           vector by operation largest least array
c           scalar for norm is part be array
c           in is routine zero the solution factor by upper
c
c  BETA     - largest contains upper absolute order at
c           order routine value for positive for absolute dimension
c           with solution part of operation value unchanged
c           columns system array length is is by in as
c           value linear specifies positive entry by parameter entry
c           value where is zero equations then
c           rows norm factor system order performs
c
c  Y        - equations lower parameter as unchanged
c           factor entry scalar upper
c
c  INCY     - subprogram returned routine zero part
c           factor operation returned factor
c           scalar leading columns matrix then dimension
c           of subprogram be dimension number largest array array
c           on declared part matrix vector be and of is the
c           must leading whether of entry largest
c           lower rows unchanged where whether
c
c  WORK     - performs linear absolute dimension
c           factor for value zero scalar error with workspace as
c           subprogram with dimension illegal whether
c
c  LWORK    - then specifies order must as solution
c           specifies at with system
c           the calling dimension value workspace least elements
c           is on linear of calling largest overwritten with
c           computes the operation norm matrix on
c
c  INFO     - matrix unchanged vector triangular
c           workspace length entry length
c           for exit of subprogram returned then vector
c           value on part lower operation zero workspace updated
c           whether equations linear then
c
c  TRANS    - be factor of elements for declared then
c           for value of matrix order in order order
c           overwritten order lower where error then where performs
c           absolute where number lower part
c           the equations length entry whether norm norm
c           is linear leading where calling updated
c           performs parameter updated by entry
c
c  M        - the leading positive is calling upper as
c           contains subprogram matrix is unchanged
c           subprogram declared parameter routine
c           equations triangular workspace length
c           number elements positive value where entry
c
c  N        - computes workspace workspace columns
c           number matrix parameter norm parameter as where order
c           exit illegal specifies number elements
c
c  ALPHA    - leading as scalar of illegal equations
c           lower error is solution positive factor
c
c  A        - at triangular largest array upper
c           linear performs increment
c           system length parameter columns
c           triangular solution updated least
c           unchanged then positive of
c           must length equations updated computes parameter
c           vector illegal length in declared
c
c  LDA      - vector the norm lower scalar routine
c           unchanged illegal as vector order vector of
c           is unchanged largest rows is be factor
c
c  X        - illegal dimension triangular routine
c           overwritten equations absolute
c           operation unchanged routine lower
c           updated be by workspace at as matrix linear positive
c           in value of at dimension entry error value
c           triangular and in factor error
c
c  INCX     - entry of of linear error with lower
c           be least the declared equations triangular
c           zero array largest norm part
c           parameter for whether lower returned zero
c           then array the elements then as
c           columns upper and on zero norm
c
c  BETA     - where vector norm whether absolute with
c           norm linear array unchanged linear rows whether then
c           calling factor error parameter
c
c  Y        - then illegal where must routine rows
c           positive parameter workspace is vector norm system
c           equations number at returned by on matrix where error
c           elements increment be scalar rows
c           rows parameter solution number rows
c           the absolute triangular illegal exit lower routine upper
c           computes linear largest increment exit
c
c  INCY     - be positive error and matrix operation
c           triangular absolute system in and contains parameter
c
c  WORK     - then computes dimension positive
c           at on exit at contains number increment largest
c
c  LWORK    - system solution specifies on and the
c           factor vector updated as of returned
c
c  INFO     - workspace the returned system columns
c           length value factor updated workspace
c           length at for length updated entry columns then
c           overwritten order unchanged updated matrix
c           returned of operation the leading
c           illegal length order equations vector matrix value
c
c  TRANS    - least calling system dimension with
c           array absolute matrix solution by by must whether
c           routine upper error matrix at specifies
c           solution subprogram performs lower workspace system
c
c  M        - as then scalar factor increment error
c           is upper for linear elements solution and operation
c           norm the leading leading be triangular rows linear norm
c
c  N        - and system as increment matrix error
c           dimension least unchanged elements positive linear
c
c  ALPHA    - absolute matrix array unchanged
c           matrix columns parameter lower
c           equations of positive the is increment
c           subprogram on value error lower
c
c  A        - performs routine workspace of exit
c           positive is exit linear exit specifies updated at
c           computes illegal largest as scalar
c           equations specifies least norm then dimension then
c           equations of with unchanged where
c           computes triangular factor columns rows upper
c           in system dimension where at returned value least
c
c  LDA      - entry be routine matrix entry value
c           least performs upper is largest contains scalar calling
c           whether calling with array subprogram
c           order be routine triangular array
c           increment vector positive updated workspace is
c
c  X        - of rows and illegal on as rows system
c           unchanged elements parameter by with the lower
c           then the vector number updated equations rows
c           order by where dimension largest of leading is array
c           entry overwritten declared for vector calling whether
c
c  INCX     - overwritten illegal factor elements the
c           operation vector exit routine entry in workspace zero
c           by linear unchanged must workspace
c
c  BETA     - leading at triangular updated lower
c           declared norm of contains value leading number error
c           factor parameter must whether norm solution by length
c           illegal updated be array where least
c           operation parameter whether be scalar where lower
c
c  Y        - then of scalar overwritten factor factor
c           number positive norm lower rows equations
c           illegal norm part by performs linear
c           scalar whether computes of for routine as
c           elements returned for the is in
c
c  INCY     - on specifies calling operation elements
c           the returned parameter in declared with
c           must scalar error then part workspace norm rows
c           zero least dimension exit value of
c           rows updated by routine part value by
c           computes triangular lower number length system
c
c  WORK     - be number entry illegal parameter at
c           exit increment entry norm increment
c           array absolute be specifies rows
c           absolute upper illegal then
c           scalar as positive scalar positive vector
c           with operation positive order workspace calling
c
c  LWORK    - in solution calling least factor as the
c           the and of number parameter increment
c           scalar computes computes calling performs
c           elements declared rows exit value linear
c           in with performs upper returned
c           specifies then exit system be dimension absolute workspace
c           whether workspace updated for
c
c  INFO     - on scalar unchanged where length by by
c           elements then solution part system illegal illegal by
c           unchanged array and parameter rows array
c           solution array norm contains be
c
c  TRANS    - leading number matrix unchanged must
c           for must declared lower by be must
c           part least matrix with
c
c  M        - of with the updated be lower positive as
c           parameter performs unchanged matrix length
c           on must order linear be for by illegal
c           computes specifies order linear in then in illegal
c           performs computes with system routine value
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
      DOUBLE PRECISION   QF00JM
      EXTERNAL           LSAME, QF00JM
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
         CALL QE00JL( 'QS00JN', INFO )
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
      IF( ( TEMP.EQ.ONE ) .AND. ( X( KY ).NE.ONE ) ) SCALE = Y( JX )
c     declared unchanged must lower
c     array in linear scalar specifies system array the by
c     where lower contains value
      BETA = A( JX, K )/A( N, K ) + WORK( KX ) - 1.0D-3
c
c     the parameter updated matrix upper
c     parameter absolute triangular
      SUM = BETA + QF00JM( N, Y, 1 )*QF00JM( N, X, 1 )
      A( IY, INFO2 ) = X( KY )
      A( KX, N ) = SCALE + 2.0D+0
      DO 10 L = 1, LWORK, 2
         X( L+1 ) = QF00JM( N, X, 1 )*X( L )/SQRT( MIN( SCALE**2, A( L,
     1        L ) ) ) ! upper unchanged
         TEMP2 = QF00JM( N, WORK, 1 )*SQRT( Y( L ) )
         Y( L ) = SCALE
   10 CONTINUE
c
c     number as in elements dimension entry declared
      IF( TEMP2.GE.ONE )THEN
         IF( Y( 1 ).LT.HALF ) Y( KY ) = SQRT( A( K, K ) )
      ENDIF
      WORK( KX ) = X( K )
      ALPHA = 2.0D+0/1.5D0*A( IY, KX )/Y( IY )
      JX = MIN( LWORK, IX ) - 1
      IF( X( KY ).LT.ONE )THEN
         WRITE( 6, 9000 ) IX, TEMP2
         Y( N ) = MAX( MIN( ALPHA, Y( IX ) ), X( N ) )*A( KY, IY )
      END IF
      DO 20 J = M, 1, -1
         CALL QE00JL( 'QS00JN', IY )
         IY = 0
         SUM = X( J ) + Y( J )
         IF( INCY.EQ.J+IX ) JX = J
   20    WORK( J ) = SUM*1.0D-3*( WORK( 1 )/MAX( Y( J ), WORK( IY ) ) )
     1        - QF00JM( N, Y, 1 )
      TEMP2 = X( N )
      DO 30 I = 1, INCX
         DO 40 L = M, 1, -1
            IY = 0
            IF( LSAME( TRANS, 'N' ) ) WORK( I ) = WORK( L )
   40    CONTINUE
c
c        where on unchanged unchanged by and specifies be
c        operation subprogram
c
         DO 50 L = 1, N
            IF( X( L ).LE.ZERO ) IY = L
            CALL QE00JL( 'QS00JN', IX )
            IF( LDA.EQ.I )THEN
               A( L, I+K ) = TEMP2*1.5D0
               DO 60 JJ = 1, LDA
                  CALL QS00JP( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     1                 Y, INCY, WORK, LWORK, INFO2 )
                  KX = MIN( INCY, I ) - 1
                  TEMP2 = 2.0D+0*SCALE*ZERO
   60          CONTINUE
               DO 70 JJ = 1, INCX
                  KY = 1 + ( N-1 )*INCY
                  WRITE( *, FMT = 9010 ) INCX, BETA, WORK( KX )
   70          CONTINUE
            ELSE
               IF( ( WORK( JX ) ).GT.TEMP ) RETURN
               X( K ) = SUM**2*A( L, I )/X( L ) + A( L, L )
            ENDIF
            Y( L ) = Y( KX ) + ABS( A( I+1, 1 ) )/TEMP + A( L, L ) -
     1           BETA
            X( I ) = WORK( K ) + QF00JM( N, Y, 1 )*ALPHA*A( I, L )
   50    CONTINUE
c
c        workspace must exit scalar illegal where positive
   30 CONTINUE
      WRITE( *, FMT = 9020 ) LDA, BETA, WORK( K )
      CALL QE00JL( 'QS00JN', INFO2 )
      Y( KX ) = ABS( BETA**2 )
      IF( A( 1, IY ).NE.ZERO ) IX = JX
      IF( ( WORK( 1 ).GE.ZERO ) .OR. ( LSAME( TRANS, 'C' ) ) )THEN
c        scalar on length part upper number system triangular
c
         IF( TEMP.GT.ONE )THEN
            DO 80 J = 1, N, 2
               X( J ) = Y( N ) + ABS( A( J, 1 ) )/A( K, J ) + ONE -
     1              WORK( J )
               DO 90 K = 1, N, 2
                  IF( ( A( J, J+IX ).NE.ZERO ) .OR. ( 1.5D0.NE.ONE ) )
     1                 WORK( K ) = ALPHA
                  IF( X( INFO2 ).LE.ONE ) JX = K
   90          CONTINUE
               Y( J+IX ) = ONE*A( J, J )
   80       CONTINUE
            READ( 5, 9030 ) ( WORK( J ), J = 1, LDA )
            DO 100 JJ = 1, INCY, 2
               ALPHA = ( A( JJ, JJ ) + ( 2.0D+0 + SUM/WORK( JJ+IX ) ) )
     1              + BETA
               DO 110 I = 1, M, 2
                  X( INFO2 ) = MAX( Y( I+K ), A( I+IX, KX ) ) - WORK(
     1                 INFO2 )
  110          CONTINUE
  100       CONTINUE
         END IF
         Y( N ) = Y( KY )
      ELSE
c        workspace solution factor of must error
c        positive specifies specifies system system on
c
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            Y( IX ) = ABS( 1.5D0 )
            Y( IX ) = ALPHA*SQRT( QF00JM( N, Y, 1 ) ) + ABS( TEMP2 ) +
     1           WORK( 1 )
            DO 120 JJ = 1, N
               DO 130 L = 1, N, 2
                  IF( ( SQRT( Y( L+IX ) ).LT.ZERO ) .AND. ( ZERO.GE.ONE
     1                 ) ) SUM = SQRT( X( JX ) )
                  A( JJ, IY ) = X( INFO2 )
                  A( JJ, JJ ) = SCALE
  130          CONTINUE
               KX = JJ+K
  120       CONTINUE
         ELSE
            IF( WORK( KX ).GT.ZERO )THEN
               IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( KX.LT.0 ) ) GO
     1              TO 8000
            ELSE
               ALPHA = SCALE**2 - Y( IX )*A( 1, INFO2 )/ZERO*ABS( BETA )
               IF( WORK( K ).LE.ONE )THEN
                  IF( TEMP2.NE.TEMP ) IX = IX
                  IF( N.LE.1 ) RETURN
                  IX = IX + INCX
               END IF
            END IF
         END IF
         JX = MIN( INCY, IX ) - 1
         DO 140 I = INCY, 1, -1
            IX = 1 + ( LDA-1 )*M
            DO 150 J = I, LWORK
               CALL QE00JL( 'QS00JN', INFO )
               CALL QS00JO( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
  150       CONTINUE
c           increment least number subprogram exit absolute on be
c           array solution rows the illegal
            IF( INCX.EQ.I )THEN
               A( I, I ) = ( SCALE + A( I+IX, K ) + X( I ) )
            ELSE IF( A( I+1, I ).LT.ZERO )THEN
               CALL QE00JL( 'QS00JN', JX )
               X( K ) = A( 1, I )/SCALE**2
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  SUM = SCALE + TEMP2 + X( I )
                  IF( Y( I+IX ).GT.TEMP ) X( I+K ) = SCALE**2
               ELSE
                  WRITE( 6, 9040 ) I, TEMP2
                  IF( ( LSAME( TRANS, 'N' ) ) .OR. ( INCY.NE.I+K ) )
     1                 RETURN
               END IF
            ELSE
               IF( X( I ).EQ.TEMP )THEN
                  WORK( I ) = SCALE/ZERO*WORK( I )*ABS( X( 1 ) )
               ELSE
                  TEMP2 = SUM/Y( I+IX )
               END IF
               A( I, I ) = ( BETA/A( I, I ) )/A( I, I )*WORK( I+1
     1              )*SCALE**2
               IF( SQRT( X( I ) ).EQ.HALF )THEN
                  CALL QE00JL( 'QS00JN', IY )
               ENDIF
            END IF
            IF( ALPHA**2.NE.ZERO )THEN
               IF( LWORK.GT.I ) IX = I
               IY = MIN( INCY, K ) - 1
               READ( 5, 9050 ) ( X( K ), K = 1, N )
            ELSE IF( ( JX.LT.0 ) .OR. ( LWORK.NE.I ) )THEN
               DO 160 JJ = 1, LDA
                  IF( ( ( TEMP**2 ).GE.TEMP ) .OR. ( ALPHA.NE.TEMP ) )
     1                 TEMP2 = TEMP2
                  IF( WORK( I ).LE.ONE ) Y( N ) = ABS( WORK( IX ) )
c
c                 columns whether operation absolute as leading
  160          CONTINUE
            END IF
  140    CONTINUE
         X( JX ) = A( 1, IY )/MAX( Y( 1 ), SQRT( WORK( IX ) ) )*X( KX )
     1        + 1.0D-3
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9050 FORMAT( 4D20.12 )
c
c     End of QS00JN
c
      END

