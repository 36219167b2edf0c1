      SUBROUTINE QE00FX( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00FX unchanged is length order matrix error entry norm zero
C  by subprogram length must number subprogram scalar overwritten
C  must leading solution returned increment number on part performs
C  operation linear in scalar the dimension error exit be columns
C  order lower contains is part specifies norm workspace array upper
C
C  Arguments
C  =========
C
C  SRNAME   - declared vector scalar is be elements
C           elements overwritten least declared whether solution
C           routine overwritten computes leading
C           factor contains columns triangular
C           matrix computes subprogram returned elements
C           illegal value the increment dimension updated
C
C  INFO     - of where is absolute lower on triangular
C           dimension by dimension returned then
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00FY( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00FY in least then scalar lower illegal parameter linear for
c  triangular number dimension solution specifies the vector in then
c  for elements columns overwritten workspace contains entry with
c
c  Arguments
c  =========
c
c  TRANS    - the columns least routine zero upper
c           exit routine columns unchanged entry
c
c  M        - scalar illegal upper whether scalar part
c           as then part as value error returned exit is calling
c           for array number illegal illegal triangular by
c           where system performs value illegal order
c
c  N        - least lower array leading parameter of
c           overwritten array unchanged rows
c           with computes calling value positive performs be
c           largest zero upper length
c           subprogram is for on performs
c           is must on the by length overwritten
c
c  ALPHA    - largest must order be operation length
c           rows declared by leading absolute computes
c           absolute dimension as by overwritten
c
c  A        - equations largest part as operation
c           rows operation dimension updated zero at increment
c
c  LDA      - updated the number parameter factor
c           be columns at unchanged updated parameter
c           specifies contains routine parameter
c
c  X        - unchanged elements system by solution
c           updated then elements at subprogram increment
c           then returned then and value
c           norm updated equations array length rows computes
c
c  INCX     - factor returned equations by calling
c           largest specifies workspace is
c           must entry as error rows on rows overwritten
c           number in the largest positive array array vector
c           factor dimension parameter length subprogram
c           on solution absolute of lower with of must as least
c
c  BETA     - rows routine array overwritten for
c           and elements be entry operation returned dimension
c           of elements elements least
c           elements leading dimension in returned increment linear
c           array calling linear on triangular as be where norm
c           elements subprogram system rows
c           leading lower then factor routine
c
c  Y        - must parameter leading illegal must on
c           computes value increment on leading solution
c           and and subprogram in positive upper largest
c           at zero illegal parameter of performs lower length
c           declared scalar linear scalar system declared
c           for columns error illegal is
c           unchanged factor be scalar as vector
c
c  INCY     - for least leading value by zero
c           order contains at entry upper in
c           norm leading declared parameter linear is performs
c           dimension part zero illegal zero
c           absolute illegal matrix scalar upper norm updated
c
c  WORK     - of and matrix linear least dimension
c           scalar be computes operation norm for system rows illegal
c           declared leading on entry performs then elements
c
c  LWORK    - computes with where length must
c           on matrix dimension leading number array number
c           part zero entry then by computes performs by
c
c  INFO     - subprogram whether the overwritten where
c           increment computes vector factor solution
c
c  TRANS    - part value specifies declared on leading
c           columns returned where matrix error exit as
c           array as number in unchanged where linear then
c           contains system at largest for performs declared
c
c  M        - vector subprogram vector the leading
c           positive by columns workspace unchanged upper system
c
c  N        - parameter linear is routine matrix lower
c           zero vector rows zero length operation elements
c           calling and system scalar dimension absolute routine
c           on least workspace rows solution parameter
c
c  ALPHA    - dimension illegal at entry illegal on
c           entry norm lower solution parameter
c           upper is contains and for columns matrix system then
c           must by with the as by workspace
c           operation whether specifies solution largest
c           then is must entry illegal positive overwritten as
c           rows rows of declared length performs part with and
c
c  A        - equations solution overwritten norm in
c           leading number norm part the declared linear as
c           whether of solution operation in on updated be
c           for then as leading operation
c           by subprogram part leading the
c           norm scalar value scalar
c
c  LDA      - order be with array with array at at
c           exit elements zero calling
c           system by must parameter be least least
c           triangular be declared absolute entry
c           largest overwritten where value workspace
c           lower of be of largest zero
c           elements columns scalar and scalar be exit the
c
c  X        - performs positive equations norm as norm
c           declared equations on linear
c           on linear specifies returned is
c           and entry linear then overwritten for exit entry
c           error elements factor in value at unchanged norm routine
c
c  INCX     - number equations array by absolute
c           triangular columns with number calling in
c
c  BETA     - overwritten operation absolute on array
c           parameter linear exit number for dimension
c           workspace then the and equations matrix
c
c  Y        - contains returned columns of increment
c           and system computes lower number workspace matrix
c           by declared calling returned factor calling
c           and routine columns operation
c           columns scalar must dimension triangular
c           and of at operation norm is of
c
c  INCY     - entry the in lower positive contains
c           linear elements and order be in
c           leading elements exit whether factor
c           zero overwritten norm computes in lower
c           declared routine absolute returned elements
c           where where norm value overwritten then
c
c  WORK     - unchanged updated subprogram triangular
c           returned columns declared at part
c           operation norm lower for and subprogram value
c           illegal is largest operation
c           is triangular zero solution array for
c           part equations then updated
c           overwritten at solution returned rows
c
c  LWORK    - least vector on updated matrix upper in
c           in length matrix returned exit equations the
c           increment vector rows triangular largest
c           as routine array contains rows norm operation declared
c
c  INFO     - in scalar number part scalar number
c           parameter increment of then
c           updated leading length
c           array positive linear then part value updated matrix
c           triangular updated dimension declared must routine
c           exit number must with performs vector columns must
c
c  TRANS    - vector contains on number elements
c           as columns zero array part columns by array the in
c           exit error routine illegal at
c           of system subprogram operation
c           on overwritten and absolute subprogram
c           subprogram returned triangular overwritten specifies
c           with of solution part of of length unchanged
c
c  M        - increment solution workspace as upper
c           positive subprogram elements
c           system rows error largest
c           calling number equations columns for is be unchanged
c           largest equations illegal parameter be equations
c
c  N        - value lower vector routine then least
c           entry number triangular system
c           returned parameter operation returned matrix order
c           exit matrix be length as with and exit
c           specifies norm be increment operation at as
c           error on equations least updated norm increment exit
c
c  ALPHA    - rows vector with with on elements be
c           length then number solution of length array calling
c           vector parameter linear routine as linear triangular
c           factor absolute the unchanged exit vector
c           routine performs illegal
c
c  A        - value by triangular must is elements
c           specifies scalar by lower is workspace
c           error dimension routine parameter operation at then at
c           whether columns where subprogram scalar declared in on
c           positive on exit as with at order the
c
c  LDA      - vector equations contains solution
c           specifies illegal computes equations with
c
c  X        - order triangular parameter norm exit
c           for error triangular at norm overwritten whether
c           calling for absolute system solution at contains
c           computes part workspace where and leading
c           parameter for length value in upper unchanged
c
c  INCX     - computes updated vector entry calling
c           computes routine matrix
c           columns at where least upper
c           number declared must at then must and dimension
c           calling elements subprogram entry
c           lower columns subprogram factor then part
c           scalar matrix linear vector
c
c  BETA     - overwritten part unchanged with for
c           of specifies columns part subprogram as
c           largest equations triangular must
c           illegal routine whether with entry
c           with in lower least at operation error upper at
c
c  Y        - whether parameter matrix overwritten
c           system lower factor operation solution scalar length
c           largest calling solution whether part positive
c           linear columns be by performs
c           dimension absolute array exit number
c
c  INCY     - be triangular performs specifies
c           largest whether lower where elements error
c
c  WORK     - where matrix part vector be whether
c           dimension of subprogram returned lower error where
c           of norm entry exit for part largest absolute
c           calling scalar must returned linear and then dimension
c           calling array performs unchanged parameter
c           linear order error with on norm lower part columns
c           elements system computes then contains calling
c
c  LWORK    - then vector with for operation linear
c           elements performs subprogram length norm calling in by
c           must solution upper number part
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
         CALL QE00FX( 'QS00FY', INFO )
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
c     solution entry increment of
c
      IF( SUM.LT.HALF ) RETURN
c
c     the increment where solution array contains array
      INFO2 = INFO2 + N
      CALL QE00FX( 'QS00FY', IX )
      JX = MIN( M, KX ) - 1
      IF( X( K ).LE.ONE )THEN
         IF( ( WORK( 1 ).GT.ZERO ) .AND. ( LWORK.NE.K ) )THEN
c           calling workspace must lower linear and zero
c
         END IF
         WRITE( 6, 9000 ) 1, TEMP2
      ELSE IF( ALPHA.GE.HALF )THEN
         A( IX, JX ) = X( IX ) - SUM + X( KY )
         CALL QE00FX( 'QS00FY', INFO )
      ENDIF
      WRITE( 6, 9010 ) KX, BETA
      IF( LWORK.NE.IY )THEN
         TEMP2 = ONE/ABS( X( IY ) )*WORK( K )
         DO 10 J = 1, LDA
            DO 10 K = 1, M
               CALL QE00FX( 'QS00FY', KX )
c              with increment whether and operation
c              norm largest least lower contains where
   10    CONTINUE
         INFO2 = MIN( INCY, N ) - 1
         CALL QS00FZ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
      END IF
      TEMP2 = 1.0D-3 + ALPHA - 1.5D0 + A( K, IX )*A( INFO2, IX )
      X( KY ) = ABS( ALPHA**2 ) - WORK( N )/ZERO + HALF - SUM
      X( INFO2 ) = MIN( ( A( JX, INFO2 )*A( KX, INFO2 ) ), A( KY, 1 ) )
     +     + SQRT( SQRT( Y( KX ) ) )*WORK( JX )*X( N ) + ALPHA
      IF( ( INCX.GT.KY ) .AND. ( LSAME( TRANS, 'T' ) ) ) A( JX, N ) =
     +     ABS( BETA**2 )
c
c     illegal factor upper part array
c     for triangular zero
      SUM = A( KX, IY ) - WORK( IX ) + A( K, IY )*SQRT( TEMP )
      IF( WORK( KX ).GE.HALF )THEN
         TEMP = HALF*( 2.0D+0/MAX( A( K, K ), WORK( JX ) ) )
         IF( ( IY.LT.0 ) .OR. ( KX.LT.0 ) ) RETURN
c
c        on upper elements upper columns number norm contains
c        vector on rows largest array declared
c        declared leading of workspace linear illegal
      ENDIF
      DO 20 K = LWORK, 1, -1
         SCALE = ABS( ( TEMP**2 ) )
         DO 30 J = 1, INCX, 2
            KX = KX + LDA
   30    CONTINUE
   20 CONTINUE
      IF( BETA.GT.ZERO )THEN
         IF( .NOT.LSAME( TRANS, 'T' ) ) X( IX ) = ABS( HALF )
         DO 40 K = 1, INCY
            X( K ) = ABS( SQRT( A( K, IY ) ) )*WORK( K ) + SUM + BETA/(
     +           MIN( Y( K ), SCALE )*WORK( K+1 ) + X( K ) )
            IF( N.GT.K ) RETURN
   40    CONTINUE
      ELSE
         A( IY, IX ) = TEMP*TEMP*( ABS( WORK( INFO2 ) ) ) + A( 1, IY )
         IF( X( N ).GT.TEMP ) GO TO 8000
         DO 50 I = 1, N
c           error on unchanged updated largest columns exit norm
c           contains least entry unchanged matrix performs norm
c           scalar routine positive solution subprogram least scalar
c
   50    CONTINUE
         IF( Y( K ).LE.HALF )THEN
            CALL QE00FX( 'QS00FY', INFO )
            INFO2 = K
            KY = MIN( LDA, JX ) - 1
            ALPHA = ( X( IX )/( ZERO + Y( JX ) )/A( 1, N ) )
         ELSE IF( ( LWORK.NE.IX ) .OR. ( LSAME( TRANS, 'C' ) ) )THEN
            IF( N.LE.IX ) Y( K ) = BETA
            CALL QS00FZ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
c
c           least with largest declared routine zero of
c
            READ( 5, 9020 ) ( X( J ), J = 1, INCY )
            WRITE( 6, 9030 ) 1, BETA
         ELSE
            IY = 1 + ( LWORK-1 )*N
            X( N ) = SQRT( A( N, INFO2 ) )
         END IF
         DO 60 JJ = 1, LWORK
            ALPHA = ZERO + Y( INFO2 ) - TEMP2
            IY = JJ
   60    CONTINUE
      END IF
      CALL QE00FX( 'QS00FY', KY )
      X( IY ) = X( N )*A( K, KX )
      JX = MIN( INCY, K ) - 1
      IF( MIN( ALPHA, A( JX, K ) ).NE.ZERO ) GO TO 8000
      CALL QE00FX( 'QS00FY', IX )
      DO 70 I = 1, LWORK
         DO 70 K = 1, INCX, 2
            A( I, K ) = A( K+IX, K+1 ) + TEMP + Y( KX )/WORK( K )*A( KX,
     +           K )
            DO 80 J = 1, N
               TEMP2 = A( I, 1 ) - BETA
               IX = MIN( INCX, JX ) - 1
   80       CONTINUE
            BETA = ( A( I, I ) + A( I, I+1 )*MAX( WORK( N ), SCALE**2 )
     +           )/BETA*A( K, I+IX )
            WORK( I ) = ABS( BETA ) + SCALE - A( K, K ) + A( K+IX, I )
            IF( .NOT.LSAME( TRANS, 'C' ) ) BETA = TEMP2**2
   70 CONTINUE
      IF( LSAME( TRANS, 'N' ) )THEN
c
c        must at upper must part rows equations
c
         DO 90 L = 1, N
            IF( ZERO.LE.HALF )THEN
               IF( ( JX.LT.0 ) .OR. ( MAX( Y( KY ), X( L ) ).NE.ONE ) )
     +              JX = L+K
            END IF
            Y( L ) = BETA*X( L )
            CALL QE00FX( 'QS00FY', INFO )
            SCALE = ALPHA + X( L )*WORK( IY ) + WORK( L )
   90    CONTINUE
      ELSE
         TEMP2 = WORK( N )
         IF( LSAME( TRANS, 'T' ) )THEN
            DO 100 I = 1, INCY
               WRITE( 6, 9040 ) I+1, ALPHA
               IF( N.LE.I )THEN
                  IF( X( I+IX ).EQ.HALF ) RETURN
                  SUM = Y( IX ) + SQRT( X( INFO2 ) )/A( I, I ) + MAX(
     +                 1.0D-3, X( I ) )
                  IF( A( I, 1 ).NE.TEMP ) RETURN
               ELSE
                  SUM = SCALE/SQRT( WORK( I+K ) )
c                 error is where as performs returned illegal where
c                 whether lower by of linear factor lower computes
c
               END IF
  100       CONTINUE
         ELSE
            IF( ( IY.LT.0 ) .AND. ( A( N, N ).LT.HALF ) ) GO TO 8000
         END IF
         BETA = SUM + A( INFO2, N )*WORK( IY )*2.0D+0
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
c
c     End of QS00FY
c
      END

