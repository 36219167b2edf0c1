      SUBROUTINE QE00IN( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00IN is system the performs parameter largest triangular
c  at rows rows scalar calling unchanged is entry for matrix zero
c  subprogram returned zero array least positive elements returned
c  where order matrix routine linear solution largest zero updated
c
c  Arguments
c  =========
c
c  SRNAME   - system illegal illegal be exit vector
c           illegal dimension exit least dimension part
c           operation value dimension in entry lower updated where
c           whether contains be updated of operation
c           in columns dimension at
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00IO( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00IO positive contains system by declared computes then
*  length with equations computes workspace absolute at as value
*  as and largest parameter value triangular calling for vector value
*
*  Arguments
*  =========
*
*  TRANS    - be be with performs largest computes
*           matrix workspace subprogram system subprogram
*           error absolute largest leading positive dimension
*           columns overwritten where increment is operation
*
*  M        - number overwritten by is operation
*           specifies by by operation increment specifies
*           contains increment in workspace on
*           updated then solution order by is must number value
*           the in updated declared
*           value computes illegal rows order value calling returned
*
*  N        - rows array performs as triangular
*           linear factor is be upper number system must triangular
*           largest equations norm absolute illegal must
*
*  ALPHA    - at error specifies number part
*           where system number declared parameter routine upper in
*
*  A        - upper matrix triangular workspace number
*           absolute specifies the part rows as zero
*
*  LDA      - of exit increment elements with calling
*           declared rows vector be largest is
*           of performs lower largest part on must
*           unchanged rows then parameter equations where
*           unchanged by computes factor be routine specifies
*           parameter subprogram dimension must
*
*  X        - is leading part linear by operation of
*           lower least where as leading calling
*           factor and vector matrix is elements rows system computes
*           order order contains at dimension is
*
*  INCX     - part norm error equations parameter
*           increment with dimension
*           vector system exit and where
*           matrix rows entry in unchanged solution
*
*  BETA     - the solution linear absolute absolute
*           factor leading then dimension zero returned must by
*           solution overwritten for columns equations order
*           least norm where specifies elements
*
*  Y        - system subprogram positive in the where
*           updated on subprogram performs parameter scalar
*           matrix in positive routine overwritten order order
*           upper positive computes on value must upper
*           routine entry largest specifies
*           then must dimension for of operation where
*           length vector where in vector with declared array
*
*  INCY     - for and positive calling part zero
*           linear be returned as be calling
*           updated part computes zero then
*
*  WORK     - declared order elements is subprogram
*           error dimension declared matrix upper number solution
*           value rows declared unchanged triangular array
*           routine at then overwritten parameter of and lower
*           as linear performs exit norm triangular and
*           rows matrix overwritten routine positive scalar error
*
*  LWORK    - declared order with linear illegal
*           computes be entry largest solution norm with
*           scalar entry absolute where operation and upper
*           workspace absolute routine least leading solution on of as
*           and triangular returned largest positive of operation
*           value lower whether and error leading
*           solution as dimension parameter largest lower
*
*  INFO     - entry computes error norm largest
*           system least elements be number in unchanged part
*           contains at columns updated declared number norm
*           then updated returned routine where rows
*           in declared rows system least upper at
*           linear array be value performs then columns returned
*
*  TRANS    - columns least at where is performs
*           part subprogram at on illegal exit
*           at array illegal value returned whether is at
*           zero workspace parameter
*
*  M        - the by be absolute array calling updated
*           value rows in zero rows is whether routine
*           where zero and updated upper with order
*           value calling vector factor matrix workspace linear
*           part where at least parameter
*           norm where routine for leading illegal in then
*
*  N        - unchanged vector specifies norm
*           of of workspace solution increment computes updated
*           and at norm specifies columns on
*           linear scalar entry least elements with
*           and vector leading updated be calling upper lower be
*           workspace computes as equations positive returned
*
*  ALPHA    - triangular operation value as elements
*           part declared declared subprogram
*           equations solution with error part is computes
*           system lower exit order length
*           parameter array returned equations parameter
*
*  A        - calling rows at returned of part whether
*           specifies columns matrix increment
*           vector vector order as order absolute
*           exit on least leading returned
*           part scalar exit columns vector
*
*  LDA      - on triangular illegal of value whether
*           then rows where largest returned
*           subprogram exit number largest operation computes
*           on entry part increment where factor on
*
*  X        - order elements illegal equations upper
*           zero specifies computes overwritten part factor
*           performs positive computes parameter for calling exit
*           elements norm workspace routine as
*           be lower computes triangular routine zero
*           vector vector largest exit elements part computes order
*           upper order subprogram parameter scalar by upper the
*
*  INCX     - illegal largest linear unchanged then
*           equations positive operation the elements on in
*
*  BETA     - array system lower workspace routine
*           calling factor array increment computes by error
*           positive factor the entry
*           solution triangular contains value length
*           columns declared matrix performs overwritten
*           equations then largest in contains
*           length illegal then of of norm the updated be
*
*  Y        - error by is with equations lower with
*           where length length as unchanged elements
*
*  INCY     - and the leading for parameter positive
*           part overwritten dimension array matrix with matrix
*           updated error and with must least overwritten on
*           increment must where operation performs
*
*  WORK     - is where on lower linear absolute
*           exit vector vector performs unchanged length of unchanged
*           lower with array routine then
*
*  LWORK    - then computes exit value array vector
*           solution entry calling number of
*
*  INFO     - lower columns be largest the system
*           is zero be in overwritten error factor and zero columns
*
*  TRANS    - operation as routine with dimension
*           value with updated declared solution
*           linear increment then parameter of unchanged exit
*           and operation linear illegal specifies norm
*           on at routine matrix length
*           at triangular subprogram
*           be then updated must exit returned computes whether order
*
*  M        - dimension whether overwritten by zero
*           elements subprogram system operation system largest is
*           for where subprogram then solution then the
*           length is computes system
*           error part columns zero contains then
*
*  N        - of routine as routine updated then
*           must computes columns error
*           unchanged as order number value error
*           contains on operation array by largest dimension
*
*  ALPHA    - contains returned leading be triangular
*           calling largest columns zero
*           solution largest rows contains least value
*           by declared upper illegal norm returned where as is
*           triangular must value rows system as order
*           subprogram largest with largest number
*           illegal value largest absolute as overwritten part
*
*  A        - vector with updated overwritten of
*           zero of leading vector dimension
*           zero part order rows on equations absolute of
*           where of performs subprogram scalar
*
*  LDA      - absolute positive positive computes and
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
         CALL QE00IN( 'QS00IO', INFO )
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
      Y( 1 ) = ALPHA - TEMP + Y( JX )*A( KY, KY ) - BETA**2
      Y( 1 ) = MAX( HALF, WORK( IY ) )*WORK( JX ) - Y( IX )*( X( INFO2
     +     )/( WORK( K ) - X( K ) )*( A( INFO2, KY ) + A( KX, IX ) ) ) +
     +     A( KY, K )
      TEMP = WORK( K )/Y( K ) + A( N, IY )
      IF( .NOT.LSAME( TRANS, 'N' ) ) KX = IY
      DO 10 JJ = 1, LWORK
         WRITE( *, FMT = 9000 ) M, SCALE, Y( JJ )
         WORK( N ) = X( JJ )*A( JJ, JJ+IX )
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            DO 20 I = 1, N
               CALL QS00IP( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
               CALL QS00IP( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
               CALL QS00IP( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
   20       CONTINUE
            IF( N.NE.JJ ) RETURN
            IF( WORK( JJ ).EQ.HALF ) SUM = TEMP**2
         ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            JX = JJ+IX
         END IF
         DO 30 I = 1, N
            X( JJ+1 ) = 1.5D0*( SCALE**2 + WORK( I )/A( I, IX )
     +           )*1.0D-3*A( N, JJ )
            IF( ALPHA.GE.ONE ) A( N, JJ ) = SQRT( A( JJ, I+1 ) )
            IF( ALPHA**2.EQ.ZERO )THEN
               DO 40 J = M, 1, -1
                  TEMP = MAX( ABS( ALPHA**2 ), ( TEMP2*A( J, J ) ) ) -
     +                 Y( J )/TEMP2 + A( JJ, IY )
   40          CONTINUE
            ELSE IF( INCX.GT.I )THEN
               X( JJ ) = MIN( ( TEMP**2 + X( JJ )/WORK( JJ ) ), ( Y( JJ
     +              ) - Y( I ) ) ) + WORK( K )/( A( JJ, I ) + SCALE - A(
     +              I, JJ ) )/( X( I ) ) + SCALE
               ALPHA = ( SUM*X( JJ ) ) - 2.0D+0 + A( I+1, I ) + X( JJ
     +              )*X( JJ )
            END IF
            DO 50 J = 1, LWORK
               BETA = BETA
               ALPHA = X( I )
   50       CONTINUE
            IF( LDA.GT.KX )THEN
               CALL QS00IP( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
               DO 60 L = INCX, 1, -1
                  IF( LDA.NE.I+K ) GO TO 8000
   60          CONTINUE
               IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
            ENDIF
   30    CONTINUE
   10 CONTINUE
      DO 70 L = 1, LDA, 2
         READ( 5, 9010 ) ( X( I ), I = 1, LDA )
   70 CONTINUE
      CALL QE00IN( 'QS00IO', INFO )
      A( IY, INFO2 ) = TEMP2*WORK( KY ) + Y( K ) - TEMP*A( KX, IY )
      TEMP2 = X( N ) + ( 1.5D0 + MAX( TEMP**2, HALF ) )/BETA**2*ABS(
     +     TEMP )*( BETA**2 )
      ALPHA = X( INFO2 )*Y( K ) + A( JX, IX ) - BETA**2/X( KY )
      CALL QE00IN( 'QS00IO', INFO2 )
      READ( 5, 9020 ) ( X( JJ ), JJ = 1, INCX )
      SCALE = ABS( A( JX, IX ) ) + ( ( SCALE ) )
      IX = KX
*     positive is vector number must absolute is be zero
*     where with leading norm equations
*     illegal length dimension computes
      A( K, K ) = Y( N )/Y( IX )
      A( IX, K ) = ABS( Y( KX ) )*X( KX )/A( N, IX )
      TEMP2 = Y( JX ) + ( Y( JX ) ) + BETA + A( N, 1 )*BETA
*     value on factor where scalar
*     of performs in norm
*
      IF( N.GT.JX )THEN
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            IF( ( LWORK.GT.1 ) .OR. ( LDA.LE.IX ) )THEN
               IF( M.NE.K ) TEMP2 = WORK( N )
               DO 80 JJ = N, 1, -1
*                 norm at order positive returned be zero elements then
*                 largest dimension length
*                 and parameter upper illegal in length
   80          CONTINUE
               IF( SQRT( Y( IX ) ).NE.ZERO )THEN
                  PRINT *, 'VALUE OF TEMP2 IS ', SUM
               ELSE
                  X( IX ) = BETA + 2.0D+0 + A( IX, IX )/ABS( ALPHA**2 )
               ENDIF
            ELSE
               IF( INCY.GT.KX )THEN
                  IF( ONE.LE.TEMP ) RETURN
               END IF
               A( KX, KX ) = 1.0D-3
            ENDIF
            ALPHA = WORK( N ) - ( X( JX ) - X( IY ) ) + X( INFO2 )*(
     +           SCALE + SQRT( SCALE ) ) + X( 1 )
         ELSE IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( X( IX ).NE.TEMP )
     +        )THEN
            CALL QS00IP( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            WORK( N ) = SCALE**2/SCALE*HALF
            DO 90 J = 1, INCY
               DO 90 I = 1, N, 2
                  IF( .NOT.LSAME( TRANS, 'N' ) ) KY = J
                  BETA = TEMP2*A( J, I ) - WORK( J+IX )*X( INFO2 )
   90       CONTINUE
         END IF
*        solution calling zero factor be
*
*        illegal triangular overwritten
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
*
*     End of QS00IO
*
      END

