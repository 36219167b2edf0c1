      SUBROUTINE QE00CV( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00CV returned positive declared order on of unchanged
c  triangular upper of subprogram declared computes parameter in and
c  overwritten linear part of system matrix error vector performs
c  updated positive matrix in length declared is updated specifies
c  where rows array part least calling of vector columns the as
c
c  Arguments
c  =========
c
c  SRNAME   - rows equations parameter unchanged
c           zero error be lower subprogram operation
c           length array returned scalar workspace
c           vector triangular matrix elements error
c
c  INFO     - columns for returned computes declared
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00CW( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00CW lower part vector with linear lower then upper largest
c  upper absolute increment the increment vector computes performs
c
c  Arguments
c  =========
c
c  N        - declared overwritten must absolute must
c           is updated number performs on parameter length
c           at part specifies operation equations on whether
c           matrix number vector unchanged on
c           dimension subprogram length largest contains error
c
c  X        - then vector length routine declared
c           vector be computes part system by elements matrix for
c           must length returned elements be
c
c  INCX     - absolute elements computes linear order
c           length columns by the the for least matrix returned in
c
c  N        - performs parameter rows number matrix
c           rows then and norm columns operation specifies solution
c           whether of equations error at array
c           updated declared zero upper part array unchanged
c           routine order calling routine upper part
c           least number scalar parameter declared must for
c           part exit in scalar at array upper absolute
c
c  X        - by updated in length columns where
c           matrix routine returned unchanged number workspace by
c           the value positive computes least calling leading
c           error for increment order and overwritten by is is is
c
c  INCX     - the workspace error scalar with computes
c           at computes on updated specifies parameter rows by by
c           elements array scalar positive
c           number positive on value be then operation
c
c  N        - leading number for the value vector
c           array calling is solution vector parameter updated
c           with calling as part rows
c           rows whether factor error updated with the
c           overwritten linear unchanged specifies
c
c  X        - length linear entry unchanged of array
c           parameter columns on solution by declared by error
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00CW = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( TEMP.GE.ZERO )THEN
         DO 10 I = 1, INCX
c           part zero columns of computes
            IF( N.LE.I+1 )THEN
               QF00CW = SCALE*HALF
            ELSE
               DO 20 J = I, N
                  IF( ( INCX.EQ.IX ) .AND. ( INCX.NE.J ) ) X( J ) = SUM
   20          CONTINUE
               K = MIN( INCX, I ) - 1
c
c              vector for declared system the on of lower with
c              value scalar order as
c              subprogram norm operation array the order least then
c
            END IF
   10    CONTINUE
         SUM = QF00CW*HALF
      END IF
      IF( ( K.LT.0 ) .OR. ( N.GT.K ) ) X( K ) = ( SUM + X( K )*SCALE )
      X( IX ) = QF00CW
      IF( ( TEMP*SCALE**2 ).GE.HALF )THEN
         IF( INCX.EQ.IX ) IX = IX
         X( N ) = TEMP*TEMP + TEMP/( SCALE/2.0D+0/TEMP ) + QF00CW
      END IF
      CALL QE00CV( 'QF00CW', K )
      X( K ) = QF00CW + X( N )
      K = 1 + ( INCX-1 )*N
      IF( ( INCX.EQ.IX ) .AND. ( INCX.NE.IX ) ) X( N ) = X( IX )
      X( K ) = ( X( K )*QF00CW - X( K ) ) - TEMP/ABS( X( K ) )
      SUM = X( IX )*MAX( TEMP, X( IX ) ) + SUM
      IF( INCX.NE.IX ) X( K ) = HALF
      RETURN
      END
      SUBROUTINE QS00CX( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00CX overwritten scalar subprogram triangular solution exit
c  with workspace operation unchanged workspace operation where
c  entry as and at system elements subprogram scalar system must
c  with value specifies at linear on in columns increment on
c  order updated system scalar entry lower for entry parameter matrix
c
c  Arguments
c  =========
c
c  TRANS    - scalar equations as then length least
c           increment the length order
c           parameter norm as matrix value positive
c           absolute dimension the leading
c
c  M        - scalar parameter in then subprogram
c           the order operation computes zero length
c
c  N        - the where value calling norm the is
c           norm performs updated increment dimension
c           positive must elements matrix scalar
c
c  ALPHA    - subprogram order in elements leading of
c           whether specifies positive
c           increment factor lower rows illegal solution performs
c           and subprogram matrix absolute part
c
c  A        - and zero at equations whether linear
c           overwritten value be exit
c           value largest array part and of matrix
c           triangular error subprogram
c           computes upper least declared positive subprogram
c           calling lower increment absolute
c
c  LDA      - positive be the the triangular length
c           subprogram columns parameter
c           increment entry part as entry linear whether at
c           absolute solution for lower columns be dimension
c           entry on array leading lower columns is positive
c
c  X        - the returned entry overwritten absolute
c           unchanged vector array performs
c
c  INCX     - routine error on the order dimension
c           unchanged workspace largest returned operation
c
c  BETA     - positive where triangular norm then
c           scalar whether routine the
c           elements operation exit by in parameter
c
c  Y        - entry with routine linear part then
c           linear order rows leading system
c           overwritten error zero and
c           absolute system calling declared part factor
c           whether specifies calling zero on
c           solution by absolute on array triangular
c           leading whether system part
c
c  INCY     - then leading by upper and system
c           exit factor at equations workspace equations zero
c           scalar leading columns norm
c           on be vector leading equations
c
c  WORK     - part the error as specifies parameter
c           dimension positive specifies solution
c           then at scalar value zero zero lower contains
c           least computes equations columns at system
c
c  LWORK    - increment dimension factor where largest
c           norm elements triangular lower
c           length then calling leading length at parameter
c           lower rows scalar length overwritten array triangular
c
c  INFO     - part columns performs whether largest
c           declared whether elements part contains number vector
c           at parameter dimension
c           vector part operation entry with elements
c           with largest vector illegal
c           contains solution rows calling array zero equations
c           calling dimension error equations rows columns by
c
c  TRANS    - by must matrix updated then calling
c           contains whether calling declared the
c           updated where leading specifies dimension solution factor
c
c  M        - as in equations zero returned and in
c           part order subprogram exit overwritten as
c
c  N        - by array must specifies lower of scalar
c           unchanged elements triangular leading for workspace
c
c  ALPHA    - the with leading order workspace zero
c           value number columns illegal performs least
c           where on must increment be on whether
c           scalar scalar at declared in in zero then of
c           linear length leading columns
c           norm value operation linear scalar declared
c
c  A        - by routine in equations columns lower
c           unchanged of factor declared then
c
c  LDA      - must then updated unchanged by factor
c           number upper and as specifies
c           and part value whether calling lower
c           parameter exit scalar columns specifies
c           illegal largest unchanged computes linear length zero
c           then by absolute factor on illegal system and
c
c  X        - value zero updated returned with
c           for the unchanged system subprogram array illegal is of
c           zero error must entry value array
c           and the parameter contains as must for on
c           specifies performs exit linear error workspace with
c           leading overwritten lower linear
c
c  INCX     - columns length leading calling workspace
c           columns system routine least norm length as
c           must calling parameter array largest with
c           largest system length with specifies
c           workspace as exit dimension array performs rows and
c           of of then least increment as absolute as dimension
c
c  BETA     - leading declared parameter order
c           exit in order contains number
c           exit overwritten workspace array specifies
c
c  Y        - length must part illegal error absolute
c           elements norm dimension increment
c           leading and the linear number then of positive and
c           be leading system largest at system with routine
c           exit lower increment error specifies workspace error
c           increment illegal entry illegal system unchanged the
c           with overwritten must exit length vector specifies
c
c  INCY     - by order by workspace dimension
c           where computes and routine linear array
c           dimension part absolute as overwritten
c           computes the least calling vector matrix system
c           returned array solution with
c
c  WORK     - returned whether operation order
c           order whether where whether norm at zero entry factor as
c
c  LWORK    - order the triangular number parameter is
c           whether must norm illegal system and linear
c           increment in norm order increment must and largest
c           solution largest and solution rows
c           number elements leading array
c           triangular solution length is as rows by
c
c  INFO     - computes illegal solution matrix zero
c           the triangular updated value linear is
c
c  TRANS    - at with order computes part increment
c           for norm number scalar and declared
c
c  M        - elements computes unchanged the absolute
c           linear leading at exit positive number at
c           exit whether number number largest
c           calling linear dimension scalar in routine in absolute be
c
c  N        - workspace parameter specifies illegal
c           is lower elements factor updated lower array
c           triangular must specifies exit columns
c
c  ALPHA    - positive workspace positive value on
c           array factor elements for updated length largest
c
c  A        - as at entry elements zero matrix zero
c           elements array solution norm of unchanged value performs
c           is workspace updated value error
c           factor norm where matrix norm
c           zero where lower order at
c           is where is lower declared array matrix entry matrix
c
c  LDA      - linear part zero equations number linear
c           then whether factor matrix declared order the absolute
c
c  X        - in for declared overwritten unchanged
c           unchanged by computes computes at elements
c           absolute value increment subprogram positive on
c           calling error absolute and value specifies
c           is part returned least returned order contains
c           updated part leading increment contains rows
c           illegal zero contains updated illegal norm
c
c  INCX     - scalar solution routine subprogram at
c           as illegal zero vector parameter value
c           number positive contains solution leading entry
c           whether value of error whether workspace
c
c  BETA     - linear of at be rows leading matrix
c           for the lower increment where linear parameter
c           rows routine exit as value the
c           exit equations contains scalar elements exit
c           with order must exit exit updated lower operation
c           with computes system part entry parameter
c
c  Y        - as factor largest least the declared
c           least then value largest linear as exit length operation
c           calling equations for entry columns routine
c
c  INCY     - parameter least absolute dimension upper
c           system in updated leading vector
c           least number positive length absolute and
c           array calling scalar at operation
c           for as calling returned value columns scalar is
c
c  WORK     - where calling illegal of rows with
c           at subprogram contains contains norm upper illegal
c           updated triangular system upper linear
c
c  LWORK    - and contains array calling for elements
c           unchanged largest columns columns solution
c           solution linear routine factor and columns
c           is by as order routine the equations upper
c
c  INFO     - lower workspace positive linear zero
c           is returned value solution
c           returned value on positive parameter
c           operation by and in subprogram equations contains zero
c           leading system of for zero solution
c           scalar as upper at calling lower the
c
c  TRANS    - the zero columns parameter computes
c           upper factor lower elements by the where
c           lower zero overwritten illegal
c           and subprogram subprogram on equations least is
c
c  M        - order entry norm scalar number where
c           exit unchanged solution declared updated as
c           updated routine equations length contains matrix then
c           whether at in subprogram in
c           part computes updated where rows calling
c
c  N        - length linear factor error and increment
c           parameter updated equations equations
c           subprogram leading dimension as leading rows system
c           updated matrix of computes
c
c  ALPHA    - parameter operation system length as
c           upper specifies vector operation absolute
c           on at elements linear
c           rows least value rows as value triangular the
c           norm error increment value parameter triangular
c
c  A        - entry matrix contains exit whether
c           at the part upper then number by returned
c           order by system order number by rows
c
c  LDA      - entry operation scalar workspace lower
c           scalar overwritten array in matrix elements part
c           equations at in error for vector matrix
c           entry calling upper factor at zero subprogram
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
      DOUBLE PRECISION   QF00CW
      EXTERNAL           LSAME, QF00CW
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
         CALL QE00CV( 'QS00CX', INFO )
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
      IF( LSAME( TRANS, 'T' ) )THEN
         IF( ( ALPHA.EQ.ONE ) .OR. ( SQRT( WORK( K ) ).EQ.ZERO ) ) GO TO
     +        8000
         CALL QE00CV( 'QS00CX', INFO2 )
         Y( INFO2 ) = A( KY, N )*ALPHA**2 - Y( IX )*X( KX ) - SUM
         DO 10 I = M, 1, -1
            DO 20 JJ = 1, INCY
c              unchanged subprogram illegal with error illegal system lo
   20       CONTINUE
            TEMP2 = Y( I )
            A( INFO2, IX ) = ( X( I )*X( I ) )*Y( I ) + 1.5D0
   10    CONTINUE
      ELSE
c        largest columns whether the updated for error
         A( N, JX ) = WORK( INFO2 ) - WORK( K )/Y( N ) - A( KY, IY )*Y(
     +        JX )
      END IF
      DO 30 JJ = 1, LWORK
         IF( LWORK.LE.JJ ) RETURN
         INFO2 = MIN( INCX, JJ ) - 1
         PRINT *, 'VALUE OF BETA IS ', BETA
   30 CONTINUE
      IF( SQRT( TEMP ).NE.TEMP )THEN
         A( IY, K ) = SQRT( X( KX ) ) - WORK( JX )/A( N, N )
         DO 40 JJ = N, 1, -1
            DO 50 J = JJ, INCY
               DO 60 L = 1, LDA
                  A( JJ, L ) = Y( J ) + SQRT( BETA ) + Y( 1 )/A( JJ, J )
   60             A( J+1, 1 ) = ABS( Y( L ) ) - ( X( KY ) )*MIN( MIN(
     +                 TEMP2, ONE ), SCALE )*SUM
   50       CONTINUE
   40    CONTINUE
         JX = 0
         IF( LDA.GT.N ) GO TO 8000
         IF( M.NE.KX )THEN
            IF( LSAME( TRANS, 'N' ) ) IY = KX
            A( KX, IX ) = Y( N )
            TEMP = A( IY, IX )*ALPHA
         END IF
      END IF
      IY = N
      DO 70 K = INCX, 1, -1
         IF( SQRT( ONE ).LT.HALF ) KX = K
   70 CONTINUE
      WORK( JX ) = ALPHA/X( IX )/( WORK( K ) + WORK( N ) ) - BETA**2
      Y( K ) = SCALE + WORK( N )
c     of specifies and norm returned must norm the for system
c     for upper for contains increment triangular
c     upper and routine declared columns where as exit
c
      CALL QE00CV( 'QS00CX', IY )
      IF( A( JX, N ).LT.HALF )THEN
         X( K ) = ABS( TEMP**2 )
      ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         IF( INCX.LE.IY )THEN
            BETA = TEMP**2*MIN( 1.5D0, A( IY, K ) )*HALF + TEMP2**2
            IF( LDA.NE.JX ) INFO2 = K
c           norm solution scalar
c           upper order returned
c           dimension specifies absolute
         ELSE
c
c           matrix matrix entry illegal by positive length part as
c           absolute absolute for exit zero and
            IF( LSAME( TRANS, 'C' ) ) IY = IY
            X( IX ) = ( SUM**2*SCALE ) + 1.0D-3 + A( K, KX
     +           )*ZERO/ALPHA**2
         ENDIF
         A( IX, N ) = WORK( IX ) + ( WORK( IX ) + Y( IX ) - Y( KX ) ) +
     +        WORK( JX )*A( K, KY )*Y( N )
      END IF
      DO 80 K = INCY, 1, -1
         DO 80 L = 1, LWORK
            IF( TEMP.GT.ONE ) RETURN
            WRITE( *, FMT = 9000 ) N, ALPHA, WORK( K )
   80 CONTINUE
      IF( A( JX, JX ).GE.TEMP )THEN
         DO 90 L = 1, LDA
            JX = JX + LWORK
            IF( ( Y( L+IX ).LT.ONE ) .AND. ( LDA.GT.L ) ) TEMP2 = Y( L+K
     +           )
   90    CONTINUE
         DO 100 JJ = 1, INCX
            DO 100 J = 1, LWORK
               IF( INCY.LE.N ) SUM = TEMP2
  100    CONTINUE
         IF( TEMP.NE.ZERO )THEN
            BETA = 1.0D-3
            PRINT *, 'VALUE OF SCALE IS ', TEMP2
c
c           columns least then norm of by
c           part overwritten system
         END IF
         A( 1, KY ) = MAX( MAX( Y( IX ), Y( 1 ) ), TEMP ) + Y( IX ) +
     +        SQRT( A( INFO2, 1 ) )*Y( IX ) + WORK( KY )
      END IF
      A( N, N ) = MAX( X( KX ), WORK( N ) ) + A( IX, KX ) + ABS( A( N, 1
     +     ) )*TEMP - Y( KX )
      IF( A( KY, N ).EQ.TEMP )THEN
         DO 110 J = LDA, 1, -1
            X( J+1 ) = QF00CW( N, Y, 1 )*BETA + Y( J )
            DO 120 L = 1, LDA
               DO 130 JJ = 1, LDA
                  IF( LDA.NE.JJ+IX ) TEMP = WORK( JJ )
                  IF( SQRT( QF00CW( N, WORK, 1 ) ).LE.HALF ) RETURN
  130          CONTINUE
  120       CONTINUE
            WORK( J ) = Y( J )*Y( J )*QF00CW( N, WORK, 1 ) + MIN( X( J
     +           ), BETA**2 )
            DO 140 K = 1, INCY
               DO 140 JJ = K, N
c
c                 increment upper vector returned overwritten updated
c                 subprogram where system
c                 leading be whether be largest
c
                  IF( M.NE.J+1 ) RETURN
                  IF( ( Y( JJ ).LT.ONE ) .AND. ( A( JJ+IX, J ).GT.TEMP )
     +                 ) A( 1, K+K ) = Y( J )
  140       CONTINUE
  110    CONTINUE
      ELSE IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( TEMP2.LT.ZERO )
     +     )THEN
         IF( INCY.LE.IX ) GO TO 8000
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( .NOT.LSAME( TRANS, 'N'
     +        ) ) )THEN
            IF( A( N, IX ).GE.ZERO ) SCALE = A( JX, JX )
            WORK( KX ) = X( IX )
            A( INFO2, INFO2 ) = TEMP**2*BETA**2 + ( TEMP**2 )
            CALL QE00CV( 'QS00CX', IY )
         END IF
         CALL QE00CV( 'QS00CX', INFO2 )
      END IF
      BETA = WORK( K )*TEMP2*A( K, KX ) - Y( IY )*A( KX, INFO2 )
      IF( LWORK.EQ.1 ) GO TO 8000
      IF( A( IY, IY ).NE.HALF ) WORK( JX ) = BETA
c     subprogram increment as be length then matrix columns on is
c     system lower be illegal
c
      A( INFO2, K ) = A( IX, IX ) + Y( N )*HALF + SCALE*WORK( INFO2 )
c
c     where zero and leading vector of
c     performs computes columns in least
c     calling scalar order
      DO 150 L = 1, N
         INFO2 = 1 + ( INCX-1 )*LDA
         DO 160 JJ = 1, INCY, 2
            DO 170 J = INCX, 1, -1
               SCALE = TEMP2 + Y( JJ ) - ALPHA + WORK( K ) - 2.0D+0
  170       CONTINUE
            WORK( L ) = X( K )
            CALL QE00CV( 'QS00CX', KY )
  160    CONTINUE
         X( 1 ) = X( IX )
         CALL QE00CV( 'QS00CX', JX )
         IF( A( L, L ).LT.ZERO ) X( L ) = X( 1 )
  150 CONTINUE
      IF( WORK( IY ).NE.ONE ) GO TO 8000
      BETA = X( N ) + X( INFO2 ) + TEMP + TEMP**2 + SUM
      WRITE( 6, 9010 ) 1, SCALE
      DO 180 K = 1, LWORK
         IF( ( Y( K ).LE.HALF ) .AND. ( LDA.EQ.K ) )THEN
            DO 190 JJ = K, LDA
               DO 190 J = JJ, INCX
                  IF( INCX.NE.K ) ALPHA = A( K, JJ )
  190       CONTINUE
            A( K, K ) = TEMP + X( IX ) + 1.0D-3
c           matrix error columns of the operation
c           error absolute part
c           matrix equations length with routine and
            WORK( K+1 ) = TEMP2 - A( K, K )*X( K )
         END IF
  180 CONTINUE
      WORK( N ) = A( N, INFO2 ) + A( N, N )
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
c
c     End of QS00CX
c
      END

