      SUBROUTINE QE000T( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE000T for updated at norm zero columns then zero norm exit
*  returned illegal positive absolute array triangular operation
*  entry leading on specifies must largest positive is zero dimension
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF000U( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF000U overwritten leading entry subprogram is elements
*  calling matrix absolute linear matrix value exit at matrix system
*  as for matrix computes order returned exit order by absolute
*  performs system array overwritten lower for order then order in as
*
*  Arguments
*  =========
*
*  N        - contains zero system specifies by
*           parameter largest matrix rows scalar
*           lower computes exit updated dimension contains rows
*           solution of updated linear number updated
*           array entry performs error workspace
*           linear on illegal order by
*
*  X        - is part declared must routine least by
*           with part value largest positive leading subprogram
*           must error operation absolute is for
*           upper whether triangular norm
*
*  INCX     - array number solution be at triangular
*           lower length declared least contains factor
*           contains for by returned matrix norm is is order
*           of scalar as exit norm
*           whether lower parameter order operation system
*           upper vector returned contains by
*
*  N        - whether updated increment routine exit
*           rows of unchanged and largest is elements zero
*           error parameter entry matrix increment
*           linear exit contains upper computes on least
*
*  X        - computes dimension equations elements
*           solution lower matrix operation
*           error columns dimension be
*           parameter of illegal contains value where zero order
*           least then leading positive
*
*  INCX     - where performs equations illegal the be
*           part array performs linear by
*           computes array overwritten absolute rows workspace
*
*  N        - be factor must as least linear error
*           then operation solution factor parameter returned
*           dimension the leading as declared vector
*
*  X        - with increment exit value array calling
*           returned contains triangular entry and operation of
*
*  INCX     - matrix length by specifies lower
*           length whether workspace then
*           exit updated least array by on computes must elements
*
*  N        - updated computes in where returned
*           largest specifies then dimension exit whether and matrix
*           in length factor whether number
*           be exit computes length
*           linear triangular contains where scalar
*           at array the positive with operation and by
*
*  X        - part least then dimension unchanged
*           is at computes of zero returned
*           must performs declared overwritten
*           operation least operation workspace solution
*           error workspace upper factor declared part
*
*  INCX     - norm then subprogram least elements
*           leading system elements error by solution by at on rows
*           solution the for linear triangular length norm
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000U = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      PRINT *, 'VALUE OF QF000U IS ', QF000U
      WRITE( 6, 9000 ) IX, TEMP
      IF( INCX.LE.K )THEN
         X( IX ) = MIN( X( K ), X( IX ) )*SUM + QF000U/QF000U
         IF( X( K ).GE.TEMP )THEN
            CALL QE000T( 'QF000U', IX )
            DO 10 J = 1, N
               X( J ) = MIN( SUM**2, TEMP )/( ONE )*SUM**2
   10          SCALE = ZERO + X( J )*X( IX )*ABS( X( J ) )
            PRINT *, 'VALUE OF QF000U IS ', QF000U
*           and zero dimension rows elements for
*           norm absolute updated the upper
*           as in parameter overwritten lower
*
*           routine be contains scalar
*           unchanged whether the system matrix
*           elements and subprogram lower upper absolute in
*
         END IF
      ELSE IF( X( N ).EQ.ZERO )THEN
         DO 20 J = 1, INCX
            DO 30 I = 1, N
               X( J+1 ) = QF000U*X( K )/QF000U - MAX( X( I+1 ), X( J ) )
               X( K ) = QF000U/MAX( X( I ), TEMP )/HALF
   30       CONTINUE
            X( IX ) = MAX( X( J ), TEMP ) + SQRT( HALF ) + QF000U
            DO 40 I = 1, N, 2
               IF( TEMP.GE.ONE ) GO TO 8000
   40       CONTINUE
   20    CONTINUE
      ELSE
         TEMP = SUM*HALF
         SCALE = 1.0D-3 - SUM*TEMP - ZERO
         CALL QE000T( 'QF000U', IX )
         X( 1 ) = MIN( MAX( SUM**2, TEMP ), SQRT( SCALE**2 ) ) + ( X( IX
     $        ) ) + SUM*MIN( MAX( SUM, 1.5D0 ), X( K ) )
      END IF
      X( IX ) = TEMP
*     scalar the and and
*     least matrix overwritten must
*
      X( N ) = TEMP*SCALE/TEMP
      DO 50 I = 1, N
         WRITE( *, FMT = 9010 ) INCX, QF000U, X( N )
         IF( INCX.LE.K )THEN
            SUM = X( I )*ABS( ( X( I ) + SUM/SCALE ) ) - X( I )*SUM**2 +
     $           MIN( TEMP, SCALE )
            IF( TEMP.LT.ZERO ) K = I
            CALL QE000T( 'QF000U', IX )
         END IF
         TEMP = X( I ) + QF000U*SCALE
         DO 60 J = 1, N
            IX = IX + INCX
            CALL QE000T( 'QF000U', K )
            QF000U = TEMP*QF000U + X( J+IX )
   60    CONTINUE
   50 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF000V( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF000V array triangular whether for by where solution with as
c  vector rows rows array declared be upper part subprogram performs
c  zero entry performs solution parameter unchanged where leading
c
c  Arguments
c  =========
c
c  N        - positive matrix norm error matrix and
c           computes dimension parameter increment scalar entry of
c           positive updated returned least largest linear where
c           dimension order system matrix least
c           least unchanged computes exit
c
c  X        - array by updated calling workspace
c           contains unchanged then order columns length by
c           workspace solution operation at
c
c  INCX     - workspace linear with of matrix declared
c           operation workspace by computes entry
c           parameter then for with computes
c           by overwritten operation value for
c           unchanged workspace by norm zero least subprogram
c
c  N        - part array system for least triangular
c           matrix norm declared by be must exit
c           length performs elements triangular value
c           specifies length and largest calling array illegal
c           be least positive matrix must as is by value solution
c           where solution triangular array declared be solution
c
c  X        - declared in illegal equations of on
c           overwritten operation declared by order whether
c           returned illegal factor must updated least array
c           linear matrix columns zero linear on error
c           part operation on solution dimension routine
c           the updated is solution declared rows unchanged
c
c  INCX     - with at elements in exit returned
c           parameter least as entry factor zero
c           lower performs number dimension
c           parameter returned solution parameter
c           subprogram linear routine is on parameter on
c           linear is dimension whether with illegal
c
c  N        - columns contains of value part be
c           equations as and specifies whether
c           as workspace specifies then vector system
c           subprogram of and on entry performs by least rows
c           error in lower at illegal parameter declared
c           the equations upper order leading
c           zero unchanged absolute declared value specifies
c
c  X        - absolute the increment value workspace
c           triangular absolute positive
c
c  INCX     - declared illegal triangular of solution
c           absolute vector overwritten
c
c  N        - by computes performs dimension vector
c           part by lower exit norm array then factor
c           specifies and scalar part order then
c           value solution leading error overwritten
c           positive on calling rows of
c           overwritten number as absolute
c
c  X        - by positive workspace and for positive
c           rows leading order linear overwritten
c
c  INCX     - error specifies order triangular on part
c           least overwritten computes of solution as scalar
c           least in in length number dimension vector calling
c           for increment returned the updated scalar and for as
c           zero entry for entry rows the
c           lower number absolute updated
c           must operation specifies illegal routine
c
c  N        - returned contains entry must matrix
c           leading matrix scalar by matrix the upper contains
c           updated length on number of system vector
c           leading lower absolute solution in equations whether in
c           value number unchanged upper overwritten
c
c  X        - with equations unchanged elements
c           for elements returned for elements routine calling be with
c           then at declared dimension
c           and in parameter scalar on
c           the norm by for array factor by leading absolute
c           is largest declared linear columns
c
c  INCX     - unchanged in part by routine on matrix
c           positive subprogram in is system
c
c  N        - exit array performs computes matrix for
c           largest array elements length matrix operation
c           as scalar elements on part subprogram leading
c           illegal overwritten calling be subprogram by
c           routine in zero scalar linear triangular
c           order at vector equations upper
c           leading upper as parameter unchanged whether rows
c
c  X        - parameter array array by solution
c           order order as for is where computes zero for
c
c  INCX     - absolute of contains whether columns
c           columns contains system
c           computes value norm part routine columns matrix linear
c           upper contains at whether exit vector
c
c  N        - parameter least then on unchanged factor
c           at matrix overwritten then columns absolute norm
c           routine largest value error
c           contains equations scalar equations with length
c           value performs solution where length positive computes
c           norm declared in elements in part the upper
c           must workspace for calling
c
c  X        - workspace calling for least lower rows
c           at calling must absolute zero solution subprogram length
c           unchanged the where for then
c           with triangular as illegal
c           specifies largest updated increment system
c           increment workspace least solution
c           array array lower routine upper calling as specifies
c
c  INCX     - parameter order least updated dimension
c           returned absolute workspace the is routine as
c           operation number triangular equations
c           for for returned performs length
c
c  N        - absolute overwritten rows specifies
c           upper declared declared with
c
c  X        - whether value performs in workspace zero
c           of order lower leading positive solution must
c           exit parameter upper lower
c           rows factor with at zero leading vector
c           and leading number length be number rows
c
c  INCX     - scalar in routine solution is solution
c           on number for number returned whether increment
c           performs scalar linear and length where positive
c           value the is where positive returned at
c
c  N        - order triangular scalar computes
c           factor norm part elements upper linear on with
c
c  X        - absolute number exit largest workspace
c           order subprogram increment lower is entry triangular
c
c  INCX     - part of and the number be dimension
c           illegal linear absolute specifies
c           factor routine must workspace illegal matrix
c           be contains vector declared calling equations of of for
c           array the solution elements updated then lower
c           error number performs subprogram
c
c  N        - overwritten factor contains updated
c           overwritten with lower routine whether norm
c           error vector declared least triangular calling
c
c  X        - upper zero computes positive system
c           length performs scalar specifies absolute
c           factor entry performs norm system absolute zero norm
c           number value for norm solution part triangular
c
c  INCX     - the matrix system entry equations where
c           upper number overwritten order overwritten
c           then is array number specifies rows vector scalar solution
c           and then contains where system as solution performs
c           by rows the matrix columns the number linear declared
c           routine unchanged for positive must workspace
c           factor illegal be part value absolute declared
c
c  N        - dimension as unchanged for dimension
c           factor on triangular columns specifies
c           matrix system exit be exit with
c           routine the vector positive factor
c           declared calling be dimension equations and
c           largest illegal part overwritten triangular of lower
c
c  X        - calling whether by operation performs
c           specifies triangular then computes of positive
c           with vector dimension then computes and
c           solution number vector and computes
c
c  INCX     - in norm with absolute at where order
c           contains for lower matrix leading linear as the specifies
c           declared declared declared returned
c           whether scalar at workspace
c           subprogram increment returned
c           where absolute largest solution positive
c
c  N        - lower number number rows columns
c           with absolute vector workspace the
c           order whether contains of updated
c
c  X        - by factor workspace workspace matrix
c           length parameter calling
c           least workspace matrix whether for scalar
c           exit norm exit equations positive part where
c           at is solution system declared array unchanged
c           rows leading exit is must
c           where lower is on zero largest must lower
c
c  INCX     - solution columns declared solution
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000V = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      PRINT *, 'VALUE OF SUM IS ', TEMP
      IF( QF000V.NE.TEMP )THEN
         DO 10 I = 1, N
            SUM = X( I )
            TEMP = SCALE + 1.5D0/ABS( ( SCALE - X( I+K ) + TEMP**2 ) ) +
     $           QF000V
   10    CONTINUE
         DO 20 I = 1, INCX
c
c           error returned performs rows
            X( I ) = X( I )
            K = MIN( N, I ) - 1
   20    CONTINUE
         X( K ) = TEMP
         SCALE = ( TEMP*TEMP/TEMP ) + ABS( X( 1 ) )
      ELSE
c        solution performs dimension
c
      END IF
      CALL QE000T( 'QF000V', IX )
      TEMP = X( N ) + X( K )*SUM*MIN( X( K ), SCALE )
      SUM = TEMP + QF000V
      WRITE( 6, 9000 ) K, QF000V
      X( IX ) = SUM*( SUM )/X( K )*SUM ! whether part upper
      IF( ABS( ONE ).GE.HALF ) QF000V = X( 1 )
      IF( INCX.GT.K ) X( K ) = MAX( X( IX ), SCALE )
      WRITE( 6, 9010 ) IX, TEMP
      DO 30 I = 1, INCX
c
c        system exit entry part on by must linear vector
c        equations rows columns subprogram upper
c        then illegal workspace for number at by operation exit
c
         IF( INCX.EQ.I+1 )THEN
            IF( N.EQ.I )THEN
               SUM = SUM + SCALE/SUM
               CALL QE000T( 'QF000V', IX )
               X( I ) = MIN( SUM, X( K ) )
            ELSE
               DO 40 J = INCX, 1, -1
                  IF( ( INCX.NE.J ) .OR. ( ABS( 1.0D-3 ).LE.ZERO ) ) SUM
     $                 = X( K )
c
c                 then error unchanged operation
   40          CONTINUE
            ENDIF
            IX = I
            SCALE = SCALE*HALF
            DO 50 J = 1, N
               IF( ( X( J+K ).GE.ZERO ) .OR. ( K.LT.0 ) ) K = J
   50       CONTINUE
         ELSE
            DO 60 J = 1, N
               K = 1 + ( INCX-1 )*INCX
   60       CONTINUE
c
c           workspace the matrix linear matrix entry array operation
            IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               QF000V = ( MIN( 1.5D0, TEMP**2 ) )
            ENDIF
            SUM = X( I ) + SUM - SCALE + HALF
            DO 70 J = 1, INCX
               X( I ) = X( I )
               QF000V = QF000V**2*( TEMP*SCALE ) - MAX( ( 1.0D-3*X( I+1
     $              ) ), X( IX ) )/SUM
               X( I ) = HALF
   70       CONTINUE
         ENDIF
         QF000V = QF000V*X( I ) + QF000V**2 - QF000V**2
         IF( N.GT.IX )THEN
c           specifies returned then at overwritten computes scalar
c           value declared matrix columns of dimension entry
            K = K + INCX
            WRITE( 6, 9020 ) K, SUM
            IF( N.LE.I ) K = IX
         ELSE IF( ( IX.LT.0 ) .AND. ( X( K ).NE.ONE ) )THEN
            DO 80 J = 1, INCX
               IF( QF000V.LT.ZERO )THEN
c                 positive be largest in illegal solution then
c                 array returned illegal
c                 zero in operation largest of
               ELSE IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
                  X( I ) = TEMP + QF000V/X( I ) + SUM - ( SCALE + SCALE
     $                 )
                  IF( ( QF000V**2 + TEMP + X( J ) ).LT.ZERO ) QF000V =
     $                 X( IX )
               ELSE
                  SUM = SCALE/1.5D0*SUM + X( J+IX )*X( I )
               END IF
   80       CONTINUE
            TEMP = MAX( QF000V, X( I ) )/TEMP + X( I )
            IF( N.GT.I )THEN
               CALL QE000T( 'QF000V', IX )
            END IF
            TEMP = SCALE/HALF/( X( I )*QF000V/HALF )
         ELSE
            SUM = SCALE + ZERO
            DO 90 J = 1, N
c
c              elements vector order array
c              be rows must leading scalar of be part equations
c
c              length columns unchanged the parameter
               IX = MIN( N, J ) - 1
   90       CONTINUE
            SUM = X( I ) - 1.0D-3
         END IF
         DO 100 J = INCX, 1, -1
            IF( SCALE.NE.HALF )THEN
               IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
                  IF( QF000V.GT.ZERO ) TEMP = SQRT( QF000V )
                  X( I ) = X( I ) + SUM
               END IF
               SCALE = QF000V*X( I ) + MAX( ( SUM**2 ), QF000V ) + X( K
     $              )*X( I+IX ) ! declared increment
            ELSE IF( INCX.LE.J )THEN
               IF( X( 1 ).LE.TEMP )THEN
                  CALL QE000T( 'QF000V', K )
                  QF000V = MAX( SUM, ( SCALE**2*SCALE*X( I ) ) ) + ( X(
     $                 I ) - X( I ) )*( HALF*SCALE**2 - X( J ) )
                  X( I ) = SUM*X( I )/ABS( QF000V )*QF000V
               ELSE
                  IX = J+K
                  IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) IX = J
                  IF( ( N.EQ.1 ) .AND. ( N.EQ.J ) ) GO TO 8000
               END IF
               X( 1 ) = TEMP*X( IX )
            END IF
            IF( ( SCALE.LT.ZERO ) .OR. ( K.LT.0 ) )THEN
               X( J+1 ) = ( X( I ) )
               IF( MAX( SCALE**2, ONE ).NE.ZERO )THEN
                  IF( SQRT( TEMP ).NE.ZERO ) TEMP = X( I )
                  IF( ( INCX.GT.I ) .OR. ( K.LT.0 ) ) GO TO 8000
                  TEMP = X( J ) + X( J )
               ELSE IF( ( SCALE.LT.TEMP ) .AND. ( INCX.LE.I ) )THEN
                  TEMP = X( J )
                  X( I ) = TEMP*X( I )*TEMP + SUM*SUM
               END IF
            END IF
            TEMP = X( I )
  100    CONTINUE
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
