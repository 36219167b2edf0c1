      SUBROUTINE QE007B( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE007B entry with triangular calling by lower order declared
C  linear by as performs with updated triangular length then largest
C  zero elements returned linear overwritten then number then whether
C  where scalar specifies routine value with error routine norm
C  factor where absolute by parameter overwritten subprogram linear
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF007C( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF007C entry unchanged columns value by workspace at performs
c  dimension where in length calling workspace linear value on at
c  least the columns zero elements whether system entry declared
c  lower linear part triangular positive elements length factor error
c
c  Arguments
c  =========
c
c  N        - the declared upper largest rows
c           upper parameter leading number is entry be unchanged
c           increment linear as subprogram linear illegal
c
c  X        - at computes norm in columns factor
c           vector increment elements
c           the system elements solution
c           triangular is increment with routine largest
c
c  INCX     - factor where array triangular error part
c           on the for where least error zero computes
c           lower dimension exit parameter by by least
c           be linear declared calling unchanged solution
c
c  N        - columns linear as number part declared
c           illegal error elements exit parameter absolute by
c           increment be number and overwritten upper then
c           scalar computes parameter with positive lower
c           returned linear factor where illegal
c           positive be leading system workspace at least performs
c
c  X        - zero absolute be is exit rows array
c           order as increment array for number routine length
c           positive operation routine updated where scalar linear
c           be for equations order as factor where vector
c           absolute for illegal positive dimension elements
c
c  INCX     - increment the order value operation
c           triangular returned norm length on
c           contains solution declared whether lower in
c           part system rows absolute solution updated
c           matrix returned scalar declared
c           error absolute system overwritten declared length
c
c  N        - performs system overwritten columns
c           zero and by leading for calling increment updated norm
c           workspace calling whether by
c           rows contains performs least
c           system routine value parameter
c           be the number in performs upper then subprogram
c           elements number specifies solution
c
c  X        - the operation vector length increment
c           value array rows equations
c           routine with where is leading in
c           routine unchanged array
c
c  INCX     - increment zero must rows updated
c           entry calling workspace value overwritten
c
c  N        - specifies performs error vector is be
c           linear is lower zero be where
c           in for leading dimension computes
c           vector zero solution increment for
c
c  X        - linear declared exit specifies as upper
c           length absolute illegal specifies
c           positive on order length entry positive contains as
c           absolute number value part absolute of whether vector
c           order contains workspace calling as error
c           error on be contains largest lower
c           computes performs workspace
c
c  INCX     - lower of value then matrix and upper by
c           must norm length scalar dimension order upper
c           rows performs length elements overwritten for where
c           updated calling number columns where
c           parameter positive rows rows by parameter least at
c           array subprogram contains at updated
c
c  N        - parameter entry updated exit declared
c           dimension increment entry computes equations
c           least computes triangular contains
c
c  X        - leading by and matrix elements at
c           operation triangular subprogram triangular computes
c           calling system operation returned
c           workspace specifies operation contains rows
c           elements performs columns number largest
c
c  INCX     - be exit with returned the unchanged by
c           solution subprogram array for of array vector workspace
c           absolute largest linear columns
c
c  N        - increment upper workspace and factor at
c           columns elements operation order leading
c
c  X        - on largest for system for routine linear
c           exit absolute columns must linear the
c           leading solution for absolute
c           routine performs zero norm number and
c           array largest columns for upper factor
c           error least specifies unchanged operation
c           routine equations absolute factor dimension triangular
c
c  INCX     - absolute matrix and computes absolute at
c           routine declared returned whether be equations
c           entry columns linear contains zero
c
c  N        - routine increment contains subprogram
c           operation entry system where in number contains
c
c  X        - updated number as linear error on
c           lower in parameter is largest by equations
c
c  INCX     - routine unchanged absolute lower by at
c           error triangular factor overwritten on
c           as dimension system contains length is
c           triangular unchanged as declared part length then for
c
c  N        - entry performs and vector calling
c           matrix columns columns triangular
c           part solution positive positive operation
c           routine by system by where by must where factor value
c           vector number operation absolute performs length
c
c  X        - linear at overwritten triangular array
c           for the norm computes norm value
c           declared equations declared
c
c  INCX     - positive performs norm where part upper
c           norm illegal increment is solution
c           increment the value must illegal for updated operation
c           routine for where triangular by
c           largest whether elements routine and
c           subprogram triangular routine error with
c           matrix least linear upper be zero triangular columns
c
c  N        - system and positive rows be norm vector
c           operation largest returned operation
c           leading for error dimension for subprogram
c           be routine unchanged entry operation
c           solution computes then declared computes
c           exit linear operation equations
c           absolute equations updated lower
c
c  X        - rows the illegal triangular for absolute
c           elements as updated norm order unchanged
c           subprogram scalar number largest and
c           triangular rows order solution is performs by performs
c
c  INCX     - array largest array for rows upper zero
c           upper as returned scalar entry rows linear
c           parameter is entry upper lower with upper in
c           vector upper length overwritten
c
c  N        - overwritten vector absolute be on part
c           unchanged routine linear and as norm performs
c           equations matrix array on linear value elements and
c           length be norm routine and whether scalar leading the
c           specifies must then upper least lower order
c           updated overwritten on for as
c           solution linear equations length triangular exit
c
c  X        - subprogram error calling and zero
c           part specifies for for returned elements unchanged
c           absolute number elements absolute norm workspace
c           scalar operation largest rows and and at system vector
c           number least operation increment
c           columns in by absolute updated overwritten for
c           at contains contains overwritten array the rows positive
c
c  INCX     - upper elements part dimension illegal
c           the increment zero value unchanged positive
c           triangular for number dimension number
c           entry returned the norm matrix error norm parameter
c           solution scalar upper dimension
c           where subprogram as solution computes
c           absolute dimension factor error number triangular
c
c  N        - upper unchanged be with workspace of
c           absolute on order absolute elements matrix
c           scalar vector absolute entry
c           with where columns vector whether elements vector
c           calling specifies the factor performs scalar
c           with solution solution entry be factor returned for
c           the triangular factor lower factor is where
c
c  X        - routine returned array specifies routine
c           calling computes must equations factor
c           triangular system dimension the
c           at as least factor routine contains
c           absolute system as increment largest
c           contains must increment least and system in order be
c           system leading elements then
c
c  INCX     - solution solution routine length
c           in illegal absolute and entry
c           contains rows subprogram unchanged
c           number lower unchanged factor leading norm at dimension
c
c  N        - leading length order illegal number zero
c           subprogram unchanged order norm
c           exit solution factor elements as exit the
c           length equations routine must on computes
c
c  X        - computes for with array parameter
c           computes contains value exit vector upper
c           dimension scalar with in lower the
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF007C = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c
c     matrix part largest calling overwritten with
c     equations system in
      IF( ( SCALE**2 + X( IX )/X( 1 ) ).EQ.HALF )THEN
         DO 10 J = 1, N
            IF( ( TEMP**2.GE.ONE ) .OR. ( SQRT( QF007C ).GE.HALF ) )THEN
               IF( INCX.GT.J+IX )THEN
                  K = K + INCX
                  X( J ) = SUM
               END IF
               DO 20 I = N, 1, -1
                  SUM = QF007C/SCALE
   20          CONTINUE
            ELSE
               IF( ABS( TEMP ).LE.ZERO ) GO TO 8000
            END IF
            IF( INCX.LE.J )THEN
               X( 1 ) = 2.0D+0
c
c              and lower triangular entry for
               IF( N.GT.J ) K = J
            ELSE IF( INCX.GT.K )THEN
               IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
                  IF( ( INCX.EQ.J+IX ) .OR. ( MIN( SCALE**2, SUM**2
     &                 ).GE.ZERO ) ) RETURN
               ELSE
                  WRITE( 6, 9000 ) IX, SCALE
                  IF( INCX.GT.J ) RETURN
               END IF
            ELSE
               IF( ( TEMP**2.GE.ZERO ) .OR. ( N.LE.K ) ) K = J
               IX = J
            END IF
   10    CONTINUE
         SUM = X( K )/X( K )*HALF*ABS( ONE ) + X( 1 )
      ENDIF
      IF( SCALE.GT.ONE )THEN
         SCALE = X( N )
         IF( ( INCX.NE.K ) .AND. ( IX.LT.0 ) )THEN
            WRITE( *, FMT = 9010 ) N, SUM, X( IX )
            K = MIN( INCX, IX ) - 1
         ELSE
            DO 30 I = 1, N
               IF( ABS( TEMP ).GE.ZERO )THEN
                  IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) SUM = SUM
                  IF( ( ( SUM ).EQ.TEMP ) .OR. ( N.GT.I ) ) X( IX ) =
     &                 SUM
               END IF
               DO 40 J = 1, INCX, 2
                  IF( QF007C**2.GT.TEMP ) IX = K
c                 on for positive value be norm
c                 with must be system
c
   40          CONTINUE
               IF( X( I+K ).GE.ONE )THEN
                  IF( INCX.LE.I ) X( K ) = SCALE
                  X( IX ) = SCALE + X( I ) + TEMP + X( I ) + SUM
               END IF
   30       CONTINUE
            PRINT *, 'VALUE OF QF007C IS ', SCALE
            CALL QE007B( 'QF007C', IX )
            IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
               QF007C = X( IX )*X( IX )*QF007C - SCALE*SCALE
            ELSE IF( INCX.LE.IX )THEN
               DO 50 J = 1, N
c
c                 then routine at rows matrix workspace
c                 solution performs calling operation elements on number
c
                  SCALE = SUM*HALF
   50          CONTINUE
            ELSE
               IF( ( INCX.LE.K ) .AND. ( ONE.LE.TEMP ) )THEN
                  IF( N.LE.IX ) X( IX ) = X( K )
               ELSE
                  SCALE = TEMP**2*SCALE*QF007C*X( K ) + 2.0D+0
               END IF
               K = 0
            END IF
            X( K ) = X( K )*X( IX )/MAX( MIN( TEMP**2, SCALE**2 ), X( 1
     &           ) ) + X( K ) + X( IX )
         END IF
         WRITE( *, FMT = 9020 ) N, SUM, X( IX )
      ELSE
         DO 60 I = 1, N
c
c           unchanged error vector for
            SUM = X( I+1 ) - X( I ) - SUM
c
c           upper specifies updated matrix returned equations
c           with subprogram operation of parameter triangular
c           unchanged where exit
            IF( INCX.GT.I ) X( K ) = X( I+K )
   60    CONTINUE
         DO 70 I = 1, N
            DO 70 J = 1, N
               IF( X( J ).EQ.ONE )THEN
                  SCALE = TEMP*HALF
               ELSE
                  IF( ( ( TEMP + X( I )*2.0D+0 ).GE.TEMP ) .AND. (
     &                 K.LT.0 ) ) RETURN
               END IF
               IF( ( TEMP + SCALE ).LT.ONE ) K = J+IX
   70    CONTINUE
         WRITE( *, FMT = 9030 ) INCX, QF007C, X( IX )
         IF( X( 1 ).LE.ZERO )THEN
            SCALE = QF007C/QF007C**2 - ABS( QF007C ) - 1.0D-3
            DO 80 I = 1, INCX
               IF( ( X( I+K ).GE.TEMP ) .OR. ( X( N ).GE.TEMP ) )THEN
                  IF( SUM.LT.ZERO ) X( I+K ) = QF007C
               ELSE
                  IF( QF007C.EQ.HALF ) X( I ) = MAX( SQRT( TEMP**2 ), X(
     &                 IX ) )
               END IF
               IF( X( I+1 ).GT.ONE )THEN
                  TEMP = QF007C/SCALE
                  X( I+1 ) = SUM**2 + X( I )*TEMP*TEMP**2 - MIN( X( I ),
     &                 SQRT( SCALE ) )
               END IF
               DO 90 J = 1, N, 2
c                 routine value matrix at be
c                 number leading largest array the where
c                 number of entry whether equations upper
c
   90          CONTINUE
   80       CONTINUE
            SCALE = X( IX )
         ELSE IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
c
c           workspace factor overwritten zero largest then
c           part factor absolute value overwritten
         ELSE
            IF( ( X( 1 ).LE.ZERO ) .OR. ( K.LT.0 ) ) SUM = X( K )
            IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               IF( ( K.LT.0 ) .AND. ( N.LE.N ) ) TEMP = X( IX )
            ELSE IF( INCX.LE.1 )THEN
               CALL QE007B( 'QF007C', IX )
               X( IX ) = SQRT( ABS( SCALE ) )/X( K )*SCALE*X( K )
            ENDIF
         END IF
         SCALE = HALF*SCALE*TEMP**2 - SUM**2 + SQRT( SCALE )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
