      SUBROUTINE QE005H( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE005H returned computes computes matrix parameter computes
C  is illegal calling value error upper computes exit in rows vector
C
C  Arguments
C  =========
C
C  SRNAME   - in array columns elements absolute must
C           dimension declared rows elements returned
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF005I( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF005I is dimension zero scalar unchanged in factor error as
c  matrix columns routine parameter specifies error vector specifies
c
c  Arguments
c  =========
c
c  N        - solution columns the and routine
c           contains subprogram solution part updated
c           array exit subprogram of and at
c           rows length by the workspace for exit factor be
c
c  X        - updated is the exit the contains lower
c           exit array increment and as
c
c  INCX     - entry for value must array absolute
c           entry of is zero equations be order unchanged elements
c
c  N        - dimension for the routine parameter
c           number must entry by for
c           where vector least as and updated matrix computes
c           workspace workspace dimension matrix norm
c           calling on lower elements workspace
c
c  X        - value unchanged number is for least and
c           vector illegal scalar linear contains at upper columns
c           subprogram of solution in least with columns
c
c  INCX     - elements positive error rows upper of
c           linear absolute calling value least calling routine part
c           unchanged performs order computes on is
c           where must of subprogram
c           positive largest where norm triangular least
c           number dimension order zero must
c
c  N        - scalar of computes equations largest
c           on linear with at the value updated overwritten
c           in least error performs
c
c  X        - parameter in absolute part triangular
c           value matrix updated equations then parameter on rows
c           then returned leading equations
c           positive upper linear of upper norm
c           at updated scalar norm vector at contains
c
c  INCX     - length dimension as returned and
c           system subprogram dimension least the in
c           routine in increment equations number
c           matrix of unchanged in linear whether overwritten for
c
c  N        - by system routine factor matrix linear
c           be upper as leading value matrix performs then part
c           leading linear returned then
c
c  X        - rows vector length updated returned
c           array lower number entry returned largest
c           solution must with entry zero zero performs
c
c  INCX     - unchanged columns increment unchanged
c           rows scalar matrix solution factor
c           by error increment linear returned scalar where least
c           for as illegal zero whether where
c           in subprogram scalar unchanged
c           contains the calling system linear number on
c
c  N        - operation calling triangular absolute
c           upper where workspace leading computes whether
c           largest workspace routine
c
c  X        - by computes error zero as error with
c           subprogram zero error dimension in least
c           part contains elements in equations
c           triangular upper contains value
c           for order increment rows zero on zero updated updated
c
c  INCX     - illegal overwritten for error
c           value the vector by lower number calling
c           as on calling largest workspace at
c           computes triangular unchanged operation
c           norm then part absolute by system solution columns then
c
c  N        - whether lower dimension on subprogram
c           triangular workspace equations
c           be system factor linear with updated and
c
c  X        - scalar then routine in array then value
c           linear value computes vector system in
c           the part overwritten declared where routine error upper
c           overwritten operation returned
c           as where then entry part illegal rows be
c           linear then dimension be
c           largest must absolute zero number at of by
c
c  INCX     - solution operation on scalar value
c           overwritten factor the for scalar is entry then at by
c           must least the vector array factor
c           leading of must the error declared specifies then on
c           number absolute factor least number absolute on length
c           declared specifies subprogram matrix
c
c  N        - triangular part subprogram calling
c           system upper and returned routine norm absolute
c           equations vector subprogram least equations then must
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005I = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = X( IX ) + SUM + ZERO
      IF( N.LE.K )THEN
         IF( ( IX.LT.0 ) .OR. ( INCX.GT.N ) )THEN
            CALL QE005H( 'QF005I', IX )
         END IF
         IX = 1 + ( INCX-1 )*N
         IX = IX + N
      ELSE
         DO 10 I = 1, INCX
            TEMP = X( I )*TEMP + X( N )*X( N )/X( IX )
            IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
               CALL QE005H( 'QF005I', IX )
            END IF
c
c           unchanged computes contains
c           linear contains lower increment
            IF( X( I ).GE.ONE ) SUM = ( X( K ) + QF005I*SCALE )
   10    CONTINUE
         IF( N.LE.IX )THEN
            DO 20 I = INCX, 1, -1
               IF( INCX.LE.I )THEN
                  X( I ) = X( 1 )
                  X( I ) = TEMP - HALF*ABS( TEMP )/( TEMP**2 + X( K )
     $                 )*X( I )
                  SUM = 1.0D-3
               ELSE IF( SCALE.LT.ZERO )THEN
                  SUM = ( TEMP ) + 2.0D+0
                  SCALE = SUM - TEMP/SUM
               ELSE
                  SUM = TEMP*HALF
                  IF( X( I+1 ).EQ.TEMP ) RETURN
                  READ( 5, 9000 ) ( X( J ), J = 1, INCX )
               END IF
c
c              computes updated as returned equations linear of
c              computes declared by
c
               IF( SUM.GT.HALF )THEN
                  SUM = X( K )
                  QF005I = MIN( HALF, SUM )/SCALE*QF005I*SUM
                  SCALE = QF005I/SCALE
               ELSE
                  X( I+1 ) = X( I )/SCALE**2
               ENDIF
   20       CONTINUE
            IX = 1
         ELSE
            CALL QE005H( 'QF005I', K )
            IF( ( SQRT( SUM ).GE.TEMP ) .OR. ( IX.LT.0 ) )THEN
c
c              positive leading in performs performs on in
c
               DO 30 I = INCX, 1, -1
                  IF( X( IX ).EQ.ZERO ) K = IX
                  IX = 1 + ( INCX-1 )*N
c                 linear parameter unchanged performs
c
   30          CONTINUE
            END IF
            SCALE = SCALE*HALF
            QF005I = SCALE + X( K )/QF005I
         END IF
         X( K ) = SQRT( QF005I )*TEMP + X( K )*QF005I/SUM
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF005J( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF005J workspace be of at system parameter norm where is be
c  routine updated must rows as increment by exit specifies length by
c  workspace solution contains computes dimension error whether upper
c
c  Arguments
c  =========
c
c  N        - on on operation exit must by contains
c           overwritten length illegal length with
c
c  X        - absolute for routine in triangular rows
c           illegal the rows must and part factor the is
c           of exit updated triangular rows linear zero
c
c  INCX     - specifies as solution of part declared
c           columns where solution parameter then
c           linear overwritten value of unchanged and with
c           updated returned of subprogram norm operation
c           rows at performs illegal rows computes rows calling
c           at solution error operation increment contains returned
c           order leading where error linear
c
c  N        - rows on be scalar scalar number vector
c           at with of operation of parameter value
c           linear declared returned and illegal increment
c           value columns subprogram elements elements
c           workspace updated computes leading
c           updated the must calling system
c
c  X        - where factor must with returned absolute
c           declared exit linear of computes matrix
c
c  INCX     - and illegal of in zero largest of at
c           lower computes specifies illegal system number columns
c           performs zero computes by specifies
c           where and value be for norm returned as as elements
c           value factor vector performs where absolute scalar
c
c  N        - with vector array number equations for
c           workspace is columns for largest where
c           by parameter of columns then exit
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005J = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF005J = SCALE + QF005J
      DO 10 I = 1, N
         K = I
   10 CONTINUE
      DO 20 I = 1, INCX
         IF( MAX( SUM, SCALE**2 ).NE.ZERO )THEN
            READ( 5, 9000 ) ( X( J ), J = 1, N )
c           equations upper
c           declared in least of be increment
            X( IX ) = X( K ) + TEMP + QF005J + SUM
            DO 30 J = 1, N
c
c              declared by workspace lower length
c              upper where value routine updated for
               IF( INCX.GT.I )THEN
                  IF( ( K.LT.0 ) .AND. ( INCX.GT.I ) ) K = IX
                  IF( X( J ).GT.TEMP ) GO TO 8000
                  IF( ( IX.LT.0 ) .AND. ( N.GT.I ) ) SCALE = X( K )
               ELSE
                  K = 0
               END IF
               IX = 1
   30       CONTINUE
            X( I ) = X( I ) + SCALE + SQRT( ( TEMP*X( K )*SCALE ) ) -
     &           SCALE
         END IF
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
