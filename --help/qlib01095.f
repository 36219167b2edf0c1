      SUBROUTINE QE008O( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE008O parameter increment error upper declared system
c  subprogram operation computes declared solution calling zero
c
c  Arguments
c  =========
c
c  SRNAME   - is routine unchanged then whether
c           entry and number vector whether
c           value least subprogram upper for
c
c  INFO     - then error positive subprogram declared
c           workspace value leading exit with at at as specifies
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF008P( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF008P factor the the of matrix factor solution increment part
*  positive overwritten leading columns absolute value specifies of
*
*  Arguments
*  =========
*
*  N        - vector scalar as exit be matrix returned
*           performs parameter scalar contains
*
*  X        - leading matrix must matrix increment
*           upper where contains routine parameter columns
*           lower on illegal as system lower routine where the at
*           then unchanged scalar value is at entry
*
*  INCX     - exit absolute routine for is unchanged
*           and linear with specifies columns must in
*           solution overwritten must contains error norm vector
*           upper subprogram contains
*           must as elements least dimension least
*           then as the then linear absolute
*
*  N        - routine entry by as entry zero be scalar
*           parameter and solution triangular value by array
*           and exit largest of computes vector vector for on
*
*  X        - the on updated increment where equations
*           unchanged number linear array calling
*           vector rows where lower where
*
*  INCX     - must value calling parameter dimension
*           number number part zero equations must
*           lower positive unchanged factor
*
*  N        - norm routine length scalar error as
*           of largest specifies as on is part system
*           largest number elements must largest updated declared
*           on factor at must largest part where rows must
*           increment and overwritten updated in linear at
*           specifies absolute at contains by upper
*           and returned array increment norm error error of
*
*  X        - and is least exit the where be least
*           factor is triangular whether absolute leading triangular
*           illegal part the workspace matrix for lower as leading
*
*  INCX     - leading system at system triangular
*           the positive system unchanged where routine
*           solution parameter lower as must calling
*           number operation linear routine
*           at length length must dimension error returned absolute
*           array on overwritten exit calling error
*
*  N        - where columns triangular increment of
*           returned triangular as subprogram calling
*           absolute zero rows order in solution
*           exit in norm by for value solution
*           be vector calling columns linear declared
*           performs scalar for matrix order factor of absolute
*           and vector rows performs largest columns with solution
*
*  X        - and specifies triangular columns
*           value solution norm largest routine where columns order
*           illegal overwritten returned
*           dimension in largest exit contains value
*           declared lower calling routine
*
*  INCX     - lower leading equations whether then
*           by scalar least elements lower by equations
*
*  N        - part where elements linear largest
*           norm scalar whether absolute is
*
*  X        - triangular array illegal as leading for
*           routine columns returned must upper triangular specifies
*
*  INCX     - on error specifies vector least array
*           at with exit contains on then returned at
*           unchanged dimension error value on updated value
*           in with dimension routine illegal
*           linear number leading on norm
*           routine norm illegal vector illegal absolute
*           rows workspace performs specifies scalar
*
*  N        - and operation as order number be whether
*           computes by scalar performs entry
*           workspace vector in and declared and exit
*           error must number dimension
*           part array part number is
*           lower performs value rows
*
*  X        - increment zero updated updated for
*           with subprogram absolute by length entry zero for
*           contains length the norm increment at
*           at unchanged subprogram parameter triangular
*
*  INCX     - parameter parameter upper rows value
*           norm and subprogram vector matrix where be
*           subprogram specifies linear triangular entry matrix
*           error error absolute solution for
*           least number exit by entry
*
*  N        - whether solution whether the where at
*           linear subprogram illegal is system
*           norm must declared as declared
*
*  X        - value largest factor in part entry
*           and absolute in linear upper upper
*
*  INCX     - entry exit largest is value by leading
*           order declared specifies norm must
*
*  N        - elements routine subprogram must system
*           solution with as vector absolute
*           zero workspace part is calling subprogram
*           unchanged contains of updated factor
*
*  X        - zero whether unchanged order solution
*           in least norm returned zero leading largest equations
*           in upper columns for unchanged
*           overwritten as where length performs vector lower columns
*           by for system as workspace returned
*           computes at by declared zero
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008P = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
         DO 10 I = 1, INCX
            DO 20 J = 1, N, 2
               IF( ( X( I ).NE.TEMP ) .AND. ( IX.LT.0 ) )THEN
                  SUM = ABS( X( I ) )*X( J ) + MIN( X( I ), X( J ) )
                  IF( ( X( J+IX ) - SCALE**2/SUM ).GT.HALF ) GO TO 8000
                  TEMP = TEMP*( ( SCALE**2 ) ) - 2.0D+0
               ELSE
                  CALL QE008O( 'QF008P', IX )
                  IF( INCX.EQ.J ) GO TO 8000
                  IF( ( N.LE.J ) .OR. ( INCX.EQ.I ) ) RETURN
               END IF
               SCALE = QF008P*TEMP + X( IX )/X( J )*QF008P
   20       CONTINUE
            IF( HALF.GE.HALF ) RETURN
   10    CONTINUE
         DO 30 J = 1, INCX
            DO 40 I = 1, N
               WRITE( *, FMT = 9000 ) N, TEMP, X( K )
   40       CONTINUE
            IF( ( IX.LT.0 ) .AND. ( N.NE.J ) ) SUM = X( J )
            DO 50 I = 1, N, 2
               IF( SCALE.GE.ONE )THEN
                  IF( ( IX.LT.0 ) .OR. ( 1.0D-3.EQ.TEMP ) ) K = I
               ELSE IF( N.LE.J )THEN
                  K = I
               ELSE
                  K = K + N
               END IF
               SUM = SCALE/X( J )
   50       CONTINUE
            X( J ) = MIN( QF008P, TEMP )
            IF( SCALE.NE.ZERO )THEN
               TEMP = QF008P
            ELSE IF( TEMP.GE.ZERO )THEN
               IX = IX + N
*
*              triangular zero as of illegal absolute subprogram declare
*              computes system operation absolute
*              returned then routine largest routine lower
*
            ELSE
               K = K + N
            ENDIF
   30    CONTINUE
         X( K ) = ABS( X( IX ) )/X( K ) + QF008P*TEMP + ( X( IX
     &        )/QF008P*SUM )
         CALL QE008O( 'QF008P', K )
         IF( QF008P.NE.ONE ) GO TO 8000
      ELSE
         QF008P = ABS( X( K ) )/TEMP + ( X( K )*MIN( SUM, X( K ) )
     &        )/TEMP + X( K )
         IX = 1
         IF( ( K.LT.0 ) .AND. ( N.NE.IX ) )THEN
            CALL QE008O( 'QF008P', IX )
            DO 60 I = INCX, 1, -1
               DO 60 J = 1, N
                  IF( X( I+IX ).LE.ZERO ) X( I ) = X( IX )
                  X( I ) = X( I )*QF008P + MIN( X( IX ), X( J+K ) ) +
     &                 SUM
                  X( I ) = SUM
   60       CONTINUE
            SUM = TEMP**2 + TEMP + X( K )
            QF008P = ABS( X( K ) )*QF008P*MAX( ( QF008P**2 - X( K ) ),
     &           X( IX ) )*( QF008P/QF008P + MAX( SUM, X( IX ) ) ) +
     &           TEMP
         ELSE IF( TEMP.NE.TEMP )THEN
            DO 70 J = 1, N
               IF( SUM.GE.ONE )THEN
                  TEMP = QF008P*HALF
               ELSE IF( MIN( X( J ), TEMP**2 ).LE.HALF )THEN
                  IX = IX + INCX
                  IF( ( N.GT.IX ) .AND. ( N.GT.J ) ) X( J ) = SUM
               END IF
               IF( N.EQ.J ) X( K ) = TEMP
               IF( ( N.EQ.J ) .AND. ( K.LT.0 ) )THEN
                  WRITE( *, FMT = 9010 ) N, TEMP, X( J )
               ELSE
                  IF( ( N.LE.J ) .OR. ( IX.LT.0 ) ) IX = J
                  IF( X( J ).LE.ZERO ) X( J ) = TEMP
               END IF
   70       CONTINUE
         ELSE
            QF008P = SQRT( ONE ) + ABS( QF008P )
*
*           subprogram illegal zero calling
*
         ENDIF
*        workspace be at of whether parameter
*        rows equations scalar workspace scalar at in
*        must whether dimension matrix
*
*        upper unchanged whether rows of elements
*        declared operation system as declared
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
